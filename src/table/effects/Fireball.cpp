/*
 * Flies a pooled fireball to a card, then stops the flames, hides the ball and starts a
 * CardExplode on the card. Playing spans the flight; Update returns the object once Playing is
 * false and no flame is alive.
 */
#include "table/effects/Fireball.h"

#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "table/Card.h"
#include "table/effects/CardExplode.h"
#include "table/effects/PooledEffect.h"

namespace game {

void Fireball::OnSpawned() {
  // Set before Kill runs, so that Update does not return a fresh fireball whose flames have not
  // started.
  Playing = true;
  if (Ball) Ball->SetEnabled(true);
}

void Fireball::Kill(Card* _card) {
  card = _card;
  if (!_card) {
    Playing = false;
    return;
  }
  if (Fire) Fire->Play();
  eng::DOMove(transform(), _card->transform().position(), kFlightSeconds)
      .SetEase(eng::Ease::InOutSine)
      .OnComplete([this] {
        if (Fire) Fire->Stop();
        if (Ball) Ball->SetEnabled(false);
        Playing = false;
        engine().audio().Play("sfx-burn");
        Card* target = card.get();
        // When the card is gone, just the explosion is skipped.
        if (!target) return;
        eng::GameObject* g = PooledEffect::Spawn(engine(), CardExplode::kPoolEntry, target->transform().position());
        if (auto* burn = g ? g->GetComponent<CardExplode>() : nullptr) burn->Play(target);
      });
}

void Fireball::Update() {
  if (!Playing && !(Fire && Fire->IsAlive())) PooledEffect::Despawn(gameObject());
}

}  // namespace game
