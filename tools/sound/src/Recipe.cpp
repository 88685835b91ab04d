/*
 * Evaluates sweeps, envelope gains and pitch conversion; the functions keep no state, so times may
 * be asked for in any order.
 */
#include "Recipe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {

double Sweep::At(double fraction) const {
  const double f = std::clamp(fraction, 0.0, 1.0);
  if (from == to) return from;
  // Moves by equal ratios, so 100 to 400 is 200 halfway; a zero or negative end has no such ratio
  // and takes the straight line below.
  if (from > 0.0 && to > 0.0) return from * std::pow(to / from, f);
  return from + (to - from) * f;
}

namespace {

double RaisedCosine(double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0)); }

}  // namespace

double Envelope::Gain(double t, double length) const {
  if (t < 0.0 || t >= length) return 0.0;
  // Capped at half the length so that a short instance still has room to release.
  const double a = std::min(attack, length * 0.5);
  double g = 1.0;
  if (t < a) g = RaisedCosine(t / a);
  const double after = t - a;
  switch (kind) {
    case EnvelopeKind::Flat:
      break;
    case EnvelopeKind::Adsr:
      // At after = decay, exp(-4) leaves about 2% of the drop to the sustain level.
      if (after > 0.0) g = sustain + (1.0 - sustain) * std::exp(-4.0 * after / std::max(decay, 1e-4));
      break;
    case EnvelopeKind::Perc:
      if (after > 0.0) g = std::exp(-after / std::max(decay, 1e-4));
      break;
  }
  const double r = std::min(release, length - a);
  const double left = length - t;
  if (r > 0.0 && left < r) g *= RaisedCosine(left / r);
  return g;
}

double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

}  // namespace sound
