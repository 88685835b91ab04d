/*
 * Builds the table's effects as object trees and makes them available by name. Small helpers
 * create child objects, pictures, one-shot bursts and continuous streams; each builder combines
 * them and hands the parts its effect component will drive to that component's fields.
 * RegisterEffectPrefabs ties the builders to prefab names, and AddEffectPoolEntries gives the pool
 * the same names, so an effect has to be in both lists to be spawned from the pool. The cannon and
 * a card's smoke and fire are built by direct calls instead.
 */
#include "scenes/EffectPrefabs.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Physics2D.h"
#include "engine/core/Pool.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "table/CardObstacles.h"
#include "table/effects/BombExplode.h"
#include "table/effects/Cannon.h"
#include "table/effects/CardExplode.h"
#include "table/effects/CortaCarta.h"
#include "table/effects/Fireball.h"
#include "table/effects/GoldUse.h"
#include "table/effects/Hammer.h"
#include "table/effects/KeyUnlock.h"
#include "table/effects/PooledEffect.h"
#include "table/effects/RocketExplode.h"
#include "table/effects/RootUnlock.h"
#include "ui/fire_wiggle.h"

namespace game {
namespace {

using eng::Color;
using eng::ParticleEmitter;

constexpr const char* kPrefabPrefix = "Prefabs/Effects/";
constexpr float kBurstLifetime = 2.0f;

// Used for registering and for pool entries alike, so both sides arrive at the same full name.
std::string PrefabName(const char* entry) { return std::string(kPrefabPrefix) + entry; }

eng::GameObject* Child(eng::Scene& scene, eng::Transform& parent, const char* name, eng::Vec3 at = {}) {
  eng::GameObject* g = scene.CreateObject(name, &parent);
  g->transform().SetLocalPosition(at);
  return g;
}

eng::SpriteRenderer* Picture(eng::GameObject* g, const char* sprite, eng::Vec2 size, int layer) {
  auto* r = g->AddComponent<eng::SpriteRenderer>();
  r->SetSprite(sprite);
  r->SetSize(size);
  r->sortingLayer = layer;
  return r;
}

// One burst of particles that fly out and fade: the shape of most table effects.
struct Burst {
  // The burst tables fill these fields by position, so a field added or moved in the middle shifts
  // the numbers after it. Values left off the end keep the defaults: no gravity, a single point of
  // origin, a 180 angle, a fade to transparent and an unchanged size.
  const char* sprite;
  int count;
  eng::FloatRange lifetime;
  eng::FloatRange speed;
  eng::FloatRange size;
  eng::ColorRange color;
  eng::Vec3 gravity{};
  float radius = 0;
  float angle = 180;
  Color fadeTo = Color(1, 1, 1, 0);
  float sizeEnd = 1;
};

// Turns a Burst into an emitter that gives off all its particles at time 0 and nothing afterwards.
// The limit equals the count, so the whole burst fits. playOnAwake is off, so the emitter waits
// until something plays it.
ParticleEmitter* AddBurst(eng::GameObject* g, const Burst& b) {
  auto* e = g->AddComponent<ParticleEmitter>();
  e->sprite = b.sprite;
  e->looping = false;
  e->playOnAwake = false;
  e->duration = 0.1f;
  e->rateOverTime = 0;
  e->bursts = {{0, b.count}};
  e->maxParticles = b.count;
  e->startLifetime = b.lifetime;
  e->startSpeed = b.speed;
  e->startSize = b.size;
  e->startColor = b.color;
  e->gravity = b.gravity;
  e->shapeRadius = b.radius;
  e->shapeAngle = b.angle;
  e->colorOverLifetimeEnd = b.fadeTo;
  e->sizeOverLifetimeEnd = b.sizeEnd;
  e->simulationSpace = ParticleEmitter::SimulationSpace::World;
  e->sortingLayer = eng::SortingLayers::kEffects;
  return e;
}

// A particle effect of one or more bursts that returns itself after `lifetime` seconds.
eng::GameObject* Particles(eng::Scene& scene, eng::Transform* parent, const char* name,
                           std::initializer_list<Burst> bursts, float lifetime = kBurstLifetime) {
  // The root carries the timer and each burst gets a child named after its sprite, so two bursts
  // with one sprite would share a name.
  eng::GameObject* root = scene.CreateObject(name, parent);
  for (const Burst& b : bursts) AddBurst(Child(scene, root->transform(), b.sprite), b);
  root->AddComponent<PooledEffect>()->lifetime = lifetime;
  return root;
}

const Color kDust = Color::Hex(0xb39b82);
const Color kDustDark = Color::Hex(0x7d6650);
const Color kStone = Color::Hex(0x9a90a4);
const Color kWater = Color::Hex(0x6cc7f0);
const Color kFoam = Color::Hex(0xe4f7ff);
const Color kSmoke = Color::Hex(0x9d93a8);
const Color kSmokeLight = Color::Hex(0xd8d0e0);
const Color kLeaf = Color::Hex(0x6e9e48);
// Pull for solid bits such as chips, drops and splinters. A chip thrown straight up at 300 is back
// at its starting height after 2 * 300 / 900, about 0.67 seconds.
constexpr eng::Vec3 kFall{0, -900, 0};

// The puffs swell to 1.8 times their size, from 30-56 to about 54-101, while the chips keep theirs
// and drop. The longest particle lives 0.9 seconds, well inside the 2 seconds before the effect
// returns.
eng::GameObject* RockDust(eng::Scene& scene, eng::Transform* parent) {
  return Particles(scene, parent, PooledEffect::kRockDust,
                   {{"fx_puff",
                     14,
                     {0.5f, 0.9f},
                     {60, 160},
                     {30, 56},
                     {kDust, kDustDark},
                     {0, -60, 0},
                     40,
                     180,
                     Color(1, 1, 1, 0),
                     1.8f},
                    {"fx_chip", 6, {0.4f, 0.7f}, {160, 300}, {8, 14}, {kStone}, kFall, 20, 70}});
}

eng::GameObject* RockBreak(eng::Scene& scene, eng::Transform* parent) {
  return Particles(scene, parent, PooledEffect::kRockBreak,
                   {{"fx_chip", 16, {0.6f, 1.0f}, {220, 480}, {10, 22}, {kStone, kDustDark}, kFall, 30, 80},
                    {"fx_puff", 10, {0.5f, 0.8f}, {40, 120}, {40, 70}, {kDust}, {}, 30, 180, Color(1, 1, 1, 0), 1.6f},
                    {"fx_spark", 8, {0.15f, 0.3f}, {200, 380}, {10, 18}, {Color::Hex(0xfff1c4)}, {}, 10, 180}});
}

eng::GameObject* WaterCreate(eng::Scene& scene, eng::Transform* parent) {
  // The ring is a single particle with no speed: its growth alone, from 60 to 144 in 0.45 seconds,
  // makes the ripple. The drops leave at a narrow angle of 40.
  return Particles(scene, parent, PooledEffect::kWaterCreate,
                   {{"fx_drop", 14, {0.5f, 0.8f}, {120, 260}, {10, 18}, {kWater, kFoam}, kFall, 10, 40},
                    {"fx_ring", 1, {0.45f}, {0}, {60}, {kFoam}, {}, 0, 0, Color(1, 1, 1, 0), 2.4f}});
}

eng::GameObject* WaterDust(eng::Scene& scene, eng::Transform* parent) {
  // The drops use the full angle of 180 where WaterCreate uses 40, so they scatter in all
  // directions.
  return Particles(scene, parent, PooledEffect::kWaterDust,
                   {{"fx_drop", 20, {0.5f, 0.9f}, {180, 360}, {10, 20}, {kWater, kFoam}, kFall, 30, 180},
                    {"fx_puff",
                     8,
                     {0.4f, 0.7f},
                     {30, 90},
                     {40, 70},
                     {Color(0.85f, 0.95f, 1, 0.8f)},
                     {},
                     30,
                     180,
                     Color(1, 1, 1, 0),
                     1.6f}});
}

eng::GameObject* SmokePuff(eng::Scene& scene, eng::Transform* parent) {
  // The returns after 5 s is the caller's (the fire rule's).
  return Particles(scene, parent, PooledEffect::kSmoke,
                   {{"fx_puff",
                     10,
                     {0.9f, 1.5f},
                     {30, 80},
                     {30, 50},
                     {kSmoke, kSmokeLight},
                     {0, 60, 0},
                     25,
                     30,
                     Color(1, 1, 1, 0),
                     2.2f}},
                   0);
}

eng::GameObject* RootBits(eng::Scene& scene, eng::Transform* parent) {
  // Put together by hand rather than by Particles, so the children have names of their own and
  // PooledEffect keeps its default lifetime.
  eng::GameObject* root = scene.CreateObject(RootUnlock::kPoolEntry, parent);
  AddBurst(Child(scene, root->transform(), "splinters"),
           {"fx_splinter", 14, {0.7f, 1.1f}, {160, 340}, {14, 24}, {Color::White()}, kFall, 30, 90});
  AddBurst(Child(scene, root->transform(), "leaves"),
           {"fx_puff", 8, {0.5f, 0.8f}, {40, 100}, {30, 50}, {kLeaf}, {}, 30, 180, Color(1, 1, 1, 0), 1.5f});
  root->AddComponent<PooledEffect>();
  root->AddComponent<RootUnlock>();
  return root;
}

eng::GameObject* KeyEffect(eng::Scene& scene, eng::Transform* parent) {
  eng::GameObject* root = scene.CreateObject(KeyUnlock::kPoolEntry, parent);
  auto* key = root->AddComponent<KeyUnlock>();
  // The picture sits on the root itself, so moving the root moves the key.
  key->sprite = Picture(root, "key_icon", {64, 64}, eng::SortingLayers::kEffects);
  root->AddComponent<PooledEffect>();
  return root;
}

eng::GameObject* HammerEffect(eng::Scene& scene, eng::Transform* parent) {
  eng::GameObject* root = scene.CreateObject(Hammer::kPoolEntry, parent);
  eng::GameObject* picture = Child(scene, root->transform(), "hammer", {0, 20, 0});
  auto* hammer = root->AddComponent<Hammer>();
  hammer->spriteHammer = Picture(picture, "hammer_icon", {72, 72}, eng::SortingLayers::kEffects);
  // Read back from the transform, so it follows the offset given to the child above. The picture
  // is a child so that it can move apart from the root.
  hammer->originalHammerPos = picture->transform().localPosition();
  root->AddComponent<PooledEffect>();
  return root;
}

const Color kFlame = Color::Hex(0xffb347);
const Color kFlameDeep = Color::Hex(0xf2641a);
const Color kSoot = Color::Hex(0x4a3f55);
constexpr eng::Vec2 kCardSize{96, 132};
// The bomb's blast reaches about one card width and height beyond its own card.
constexpr eng::Vec2 kBlastArea{300, 420};
constexpr eng::Vec2 kRocketArea{100, 50};

// An emitter that streams particles while playing (trails, flames).
ParticleEmitter* AddStream(eng::GameObject* g, const char* sprite, float rate, eng::FloatRange lifetime,
                           eng::FloatRange speed, eng::FloatRange size, eng::ColorRange color) {
  // The settings are starting values: several callers change the angle, the end size or the end
  // colour on the emitter they get back. Like a burst, a stream waits to be played unless the
  // caller turns playOnAwake on.
  auto* e = g->AddComponent<ParticleEmitter>();
  e->sprite = sprite;
  e->playOnAwake = false;
  e->looping = true;
  e->duration = 1;
  e->rateOverTime = rate;
  e->startLifetime = lifetime;
  e->startSpeed = speed;
  e->startSize = size;
  e->startColor = color;
  e->colorOverLifetimeEnd = Color(1, 1, 1, 0);
  e->sizeOverLifetimeEnd = 0.3f;
  e->shapeAngle = 180;
  // A ceiling well above need: the fullest stream here gives off 70 a second that live up to 0.6
  // seconds, about 42 at once.
  e->maxParticles = 200;
  // Particles stay where they were given off when the object moves on, which is what draws a trail
  // behind a flying rocket or fireball.
  e->simulationSpace = ParticleEmitter::SimulationSpace::World;
  e->sortingLayer = eng::SortingLayers::kEffects;
  return e;
}

eng::GameObject* Blast(eng::Scene& scene, eng::Transform* parent) {
  eng::GameObject* root = scene.CreateObject(BombExplode::kPoolEntry, parent);
  // Each entry names Burst because the loop cannot deduce an element type from bare nested braces.
  // The ring grows fivefold, from 80 to 400 in half a second, and turns orange as it fades.
  for (const Burst& b :
       {Burst{"fx_glow", 1, {0.35f}, {0}, {220}, {Color::White()}, {}, 0, 0, Color(1, 1, 1, 0), 1.6f},
        Burst{"fx_ring", 1, {0.5f}, {0}, {80}, {Color::Hex(0xffe08a)}, {}, 0, 0, Color(1, 0.6f, 0.2f, 0), 5},
        Burst{"fx_spark",
              26,
              {0.3f, 0.6f},
              {350, 700},
              {10, 22},
              {Color::White(), Color::Hex(0xffd36b)},
              {0, -300, 0},
              10,
              180},
        Burst{"fx_flame",
              14,
              {0.3f, 0.5f},
              {120, 260},
              {30, 50},
              {kFlame, kFlameDeep},
              {},
              20,
              180,
              Color(0.8f, 0.1f, 0.05f, 0),
              0.4f},
        Burst{"fx_puff",
              12,
              {0.7f, 1.1f},
              {60, 150},
              {50, 90},
              {kSoot, kSmoke},
              {0, 40, 0},
              40,
              180,
              Color(1, 1, 1, 0),
              1.8f}})
    AddBurst(Child(scene, root->transform(), b.sprite), b);
  auto* area = root->AddComponent<eng::BoxCollider2D>();
  // Reaches 150 to each side and 210 up and down from the centre. Past the edges of a 96 by 132
  // card that is 102 sideways and 144 up and down.
  area->size = kBlastArea;
  root->AddComponent<PooledEffect>();
  root->AddComponent<BombExplode>();
  return root;
}

eng::GameObject* Rocket(eng::Scene& scene, eng::Transform* parent) {
  eng::GameObject* root = scene.CreateObject(RocketExplode::kPoolEntry, parent);
  // The body is 120 wide and centred, so -60 is its left end, the tail.
  eng::GameObject* exhaust = Child(scene, root->transform(), "exhaust", {-60, 0, 0.1f});
  // A quarter turn counter-clockwise points the exhaust's own up direction to the left, away from
  // the rocket. The smoke is a child of the exhaust and turns with it.
  exhaust->transform().SetLocalEulerAngles({0, 0, 90});
  ParticleEmitter* flame = AddStream(exhaust, "fx_flame", 60, {0.15f, 0.3f}, {80, 160}, {18, 30}, {kFlame, kFlameDeep});
  flame->shapeAngle = 15;
  // Both streams are set to start by themselves, against AddStream's default, so the exhaust burns
  // as soon as the rocket appears.
  flame->playOnAwake = true;
  ParticleEmitter* smoke = AddStream(Child(scene, exhaust->transform(), "smoke"), "fx_puff", 25, {0.6f, 1.0f}, {20, 50},
                                     {24, 40}, {kSmokeLight, kSmoke});
  smoke->sizeOverLifetimeEnd = 2;
  smoke->playOnAwake = true;
  Picture(Child(scene, root->transform(), "body"), "fx_rocket", {120, 60}, eng::SortingLayers::kEffects);
  auto* area = root->AddComponent<eng::BoxCollider2D>();
  // Slightly smaller than the 120 by 60 picture: 10 less at each end and 5 less above and below.
  area->size = kRocketArea;
  root->AddComponent<PooledEffect>();
  root->AddComponent<RocketExplode>();
  return root;
}

eng::GameObject* Burn(eng::Scene& scene, eng::Transform* parent) {
  eng::GameObject* root = scene.CreateObject(CardExplode::kPoolEntry, parent);
  auto* burn = root->AddComponent<CardExplode>();
  burn->Sprite = Picture(Child(scene, root->transform(), "face"), "", kCardSize, eng::SortingLayers::kEffects);
  // Mask draws nothing itself; the glowing edge hangs from it and follows wherever it is moved.
  burn->Mask = Child(scene, root->transform(), "Mask");
  Picture(Child(scene, burn->Mask->transform(), "edge", {0, 0, -0.2f}), "fx_burn_edge", {100, 24},
          eng::SortingLayers::kEffects)
      ->sortingOrder = 1;
  // The start height comes from CardExplode's own constant, so the prefab and the component agree
  // on where the flames begin.
  eng::GameObject* flames = Child(scene, root->transform(), "flames", {0, CardExplode::kFlamesFrom, -0.3f});
  ParticleEmitter* fire = AddStream(flames, "fx_flame", 70, {0.3f, 0.6f}, {60, 140}, {20, 36}, {kFlame, kFlameDeep});
  // Close to half the card's width of 96, so the flames spread along nearly the whole edge.
  fire->shapeRadius = 46;
  fire->shapeAngle = 20;
  // All parts share one sorting layer, so the order within it decides: the burning edge has 1 and
  // the flames 2.
  fire->sortingOrder = 2;
  fire->colorOverLifetimeEnd = Color(0.6f, 0.1f, 0.05f, 0);
  burn->Particle = fire;
  return root;
}

eng::GameObject* FireballEffect(eng::Scene& scene, eng::Transform* parent) {
  eng::GameObject* root = scene.CreateObject(Fireball::kPoolEntry, parent);
  auto* ball = root->AddComponent<Fireball>();
  ball->Ball = Picture(Child(scene, root->transform(), "ball", {0, 0, -0.1f}), "fx_fireball", {48, 48},
                       eng::SortingLayers::kEffects);
  // One above the trail's 2, so the ball is drawn over its own flames.
  ball->Ball->sortingOrder = 3;
  ParticleEmitter* trail = AddStream(Child(scene, root->transform(), "trail"), "fx_flame", 90, {0.25f, 0.45f}, {10, 40},
                                     {22, 36}, {kFlame, kFlameDeep});
  trail->colorOverLifetimeEnd = Color(0.5f, 0.1f, 0.05f, 0);
  trail->sortingOrder = 2;
  ball->Fire = trail;
  return root;
}

eng::GameObject* Cut(eng::Scene& scene, eng::Transform* parent) {
  eng::GameObject* root = scene.CreateObject(CortaCarta::kPoolEntry, parent);
  auto* cut = root->AddComponent<CortaCarta>();
  // For a 96-wide card this is 24, the distance from the card's centre to the centre of each half.
  // Left sits at -24 and its face at +24, which adds up to 0, so the halves join into a whole card
  // while each turns about its own middle.
  const float quarter = kCardSize.x / 4;
  for (int side = 0; side < 2; ++side) {
    eng::GameObject* half = Child(scene, root->transform(), side ? "Right" : "Left", {side ? quarter : -quarter, 0, 0});
    // Each half draws its side of the face, placed back on the card's centre line.
    eng::GameObject* face = Child(scene, half->transform(), "face", {side ? -quarter : quarter, 0, 0});
    eng::SpriteRenderer* picture = Picture(face, "", kCardSize, eng::SortingLayers::kEffects);
    // Left shows the picture from 0 to 0.5 of its width and Right from 0.5 to 1, both at full
    // height.
    picture->SetCrop({side ? 0.5f : 0, 0}, {side ? 1 : 0.5f, 1});
    (side ? cut->Right : cut->Left) = half;
  }
  // Recorded before anything moves the halves: -24 for Left and 24 for Right. Taken from the
  // transforms, they follow any change to the layout above.
  cut->OriginalLeftPos = cut->Left->transform().localPosition();
  cut->OriginalRightPos = cut->Right->transform().localPosition();
  AddBurst(Child(scene, root->transform(), "sparks"),
           {"fx_spark", 16, {0.2f, 0.45f}, {250, 500}, {8, 16}, {Color::White(), Color::Hex(0xcfe8ff)}, {}, 0, 180});
  root->AddComponent<PooledEffect>();
  return root;
}

eng::GameObject* GoldFigure(eng::Scene& scene, eng::Transform* parent) {
  eng::GameObject* root = scene.CreateObject(GoldUse::kPoolEntry, parent);
  auto* figure = root->AddComponent<GoldUse>();
  // The coin and its label both go on the UI layer, unlike the other effects, which draw on the
  // effects layer.
  figure->picture =
      Picture(Child(scene, root->transform(), "coin", {-34, 0, 0}), "coin", {40, 40}, eng::SortingLayers::kUI);
  eng::GameObject* text = Child(scene, root->transform(), "label", {18, 0, 0});
  auto* label = text->AddComponent<eng::WorldText>();
  label->SetFont("Lobster");
  label->SetFontSize(40);
  label->SetColor(Color::Hex(0xffd36b));
  label->sortingLayer = eng::SortingLayers::kUI;
  figure->label = label;
  root->AddComponent<PooledEffect>();
  return root;
}

eng::GameObject* FoundBurst(eng::Scene& scene, eng::Transform* parent) {
  // The ring spreads from 60 to 240 in 0.45 seconds while the sparks fly out around it.
  return Particles(
      scene, parent, PooledEffect::kParticleExplode,
      {{"fx_spark", 30, {0.4f, 0.8f}, {200, 450}, {12, 24}, {Color::White(), Color::Hex(0xffd36b)}, {}, 10, 180},
       {"fx_ring", 1, {0.45f}, {0}, {60}, {Color::Hex(0xfff1c4)}, {}, 0, 0, Color(1, 1, 1, 0), 4}});
}

void Register(eng::PrefabRegistry& prefabs, const char* entry, eng::PrefabRegistry::Builder builder) {
  prefabs.Register(PrefabName(entry), std::move(builder));
}

}  // namespace

eng::GameObject* BuildCannon(eng::Scene& scene, eng::Transform* parent) {
  eng::GameObject* root = scene.CreateObject("Cannon", parent);
  auto* cannon = root->AddComponent<Cannon>();
  cannon->Picture = Picture(root, "fx_cannon", {160, 128}, eng::SortingLayers::kEffects);
  // Fully transparent from the start, so the cannon stays invisible until its colour is changed.
  cannon->Picture->SetColor(Color(1, 1, 1, 0));
  // The picture reaches 80 to each side and 64 up and down, so this point lies near its upper left
  // corner. The flash and the smoke are its children and stay with it if it moves.
  cannon->Boca = Child(scene, root->transform(), "Boca", {-62, 40, -0.1f});
  AddBurst(Child(scene, cannon->Boca->transform(), "flash"),
           {"fx_glow", 1, {0.15f}, {0}, {70}, {Color::White()}, {}, 0, 0, Color(1, 0.5f, 0.2f, 0), 1.5f});
  AddBurst(Child(scene, cannon->Boca->transform(), "smoke"), {"fx_puff",
                                                              6,
                                                              {0.5f, 0.8f},
                                                              {40, 100},
                                                              {26, 44},
                                                              {kSmokeLight, kSmoke},
                                                              {0, 40, 0},
                                                              8,
                                                              60,
                                                              Color(1, 1, 1, 0),
                                                              2});
  return root;
}

eng::GameObject* BuildCardSmoke(eng::Scene& scene, eng::Transform& card) {
  eng::GameObject* smoke = Child(scene, card, "Smoke", {0, 40, -1});
  // The stream does not start by itself; the caller gets the object back and has to play it.
  AddStream(smoke, "fx_puff", 14, {0.6f, 1.0f}, {30, 70}, {26, 44}, {kSmoke, kSmokeLight})->shapeAngle = 25;
  return smoke;
}

eng::GameObject* BuildCardFire(eng::Scene& scene, eng::Transform& card) {
  constexpr float k = CardObstacles::kFireScale;
  eng::GameObject* fire = Child(scene, card, "Fire", {0, 0, -1});
  // The whole fire is scaled by k, so lengths below are divided by k to come out in card units: a
  // width of 70 / k drawn at scale k is 70 again. A new length added here needs the same division.
  fire->transform().SetLocalScale({k, k, 1});
  const char* tongues[] = {"fire_1", "fire_2", "fire_3"};
  for (int i = 0; i < 3; ++i) {
    // The loop places the tongues at x -22, 0 and 22 in card units, all 66 below the centre, which
    // is half the card's height of 132. Each is 0.01 further along z than the last, so no two
    // share a depth.
    eng::GameObject* g = Child(scene, fire->transform(), tongues[i], {(i - 1) * 22 / k, -66 / k, -0.01f * i});
    // The middle tongue is 85 high and the outer two are 100, because i % 2 is 1 just for the
    // second.
    Picture(g, tongues[i], {70 / k, (100 - 15 * (i % 2)) / k}, eng::SortingLayers::kDefault);
  }
  auto* flames = fire->AddComponent<ParticleEmitter>();
  flames->sprite = "fx_flame";
  flames->rateOverTime = 26;
  flames->startLifetime = {0.5f, 0.9f};
  // Speed, size and radius are lengths too and get the same division by k; lifetimes, rate and
  // angle do not.
  flames->startSpeed = {60 / k, 120 / k};
  flames->startSize = {18 / k, 32 / k};
  flames->startColor = {Color::Hex(0xffd36b), Color::Hex(0xf2641a)};
  flames->colorOverLifetimeEnd = Color(0.9f, 0.2f, 0.1f, 0);
  flames->sizeOverLifetimeEnd = 0.4f;
  flames->shapeRadius = 34 / k;
  flames->shapeAngle = 12;
  // At 26 a second and at most 0.9 seconds each, about 24 are alive at once, so the limit does not
  // thin the fire.
  flames->maxParticles = 40;
  fire->AddComponent<fire_wiggle>();
  return fire;
}

// Pairs each effect's short name with its builder; Register adds the prefix. The builders are
// plain functions that run when a prefab is made, so nothing is created here.
void RegisterEffectPrefabs(eng::PrefabRegistry& prefabs) {
  Register(prefabs, PooledEffect::kRockDust, RockDust);
  Register(prefabs, PooledEffect::kRockBreak, RockBreak);
  Register(prefabs, PooledEffect::kWaterCreate, WaterCreate);
  Register(prefabs, PooledEffect::kWaterDust, WaterDust);
  Register(prefabs, PooledEffect::kSmoke, SmokePuff);
  Register(prefabs, RootUnlock::kPoolEntry, RootBits);
  Register(prefabs, KeyUnlock::kPoolEntry, KeyEffect);
  Register(prefabs, Hammer::kPoolEntry, HammerEffect);
  Register(prefabs, BombExplode::kPoolEntry, Blast);
  Register(prefabs, RocketExplode::kPoolEntry, Rocket);
  Register(prefabs, CardExplode::kPoolEntry, Burn);
  Register(prefabs, Fireball::kPoolEntry, FireballEffect);
  Register(prefabs, CortaCarta::kPoolEntry, Cut);
  Register(prefabs, GoldUse::kPoolEntry, GoldFigure);
  Register(prefabs, PooledEffect::kParticleExplode, FoundBurst);
}

void AddEffectPoolEntries(eng::SpawnPool& pool) {
  // The same fifteen names as in RegisterEffectPrefabs. The pool knows an effect by its short name
  // and reaches the builder by the prefixed one, so an entry added here without a registration
  // would have no builder behind it.
  for (const char* entry :
       {PooledEffect::kRockDust, PooledEffect::kRockBreak, PooledEffect::kWaterCreate, PooledEffect::kWaterDust,
        PooledEffect::kSmoke, RootUnlock::kPoolEntry, KeyUnlock::kPoolEntry, Hammer::kPoolEntry,
        BombExplode::kPoolEntry, RocketExplode::kPoolEntry, CardExplode::kPoolEntry, Fireball::kPoolEntry,
        CortaCarta::kPoolEntry, GoldUse::kPoolEntry, PooledEffect::kParticleExplode})
    pool.AddEntry(entry, PrefabName(entry));
}

}  // namespace game
