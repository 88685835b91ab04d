/*
 * Shows a burning copy of a card's face in place of the card. OnSpawned resets the pooled parts,
 * Play then hides the card and starts the tweens, and the mask's height drives the crop and the
 * burning edge through FollowMask. The card itself is removed only when the wipe ends.
 */
#include "table/effects/CardExplode.h"

#include <algorithm>

#include "engine/animate/TweenShortcuts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "table/Card.h"
#include "table/CardBoard.h"
#include "table/LevelControl.h"
#include "table/effects/PooledEffect.h"

namespace game {

void CardExplode::OnSpawned() {
  // A reused effect still has its mask at the end of the last wipe, which would crop the new face
  // away at once.
  if (Mask) Mask->transform().SetLocalPosition({0, 0, Mask->transform().localPosition().z});
  if (Particle) {
    Particle->Stop(true);
    Particle->transform().SetLocalPosition({0, kFlamesFrom, 0});
  }
  FollowMask();
  PooledEffect::Despawn(gameObject(), kLifetime);
}

void CardExplode::FollowMask() {
  // Both values are negative, so the share runs from 0 to 1: a mask at -78 out of -156 gives 0.5.
  const float travelled = Mask ? Mask->transform().localPosition().y / kMaskTo : 0;
  const float gone = std::clamp(travelled, 0.0f, 1.0f);
  if (Sprite) {
    Sprite->SetCrop({0, gone}, {1, 1});
    if (Mask) {
      const float height = Sprite->size().y;
      eng::Transform& edge = Mask->transform();
      if (edge.childCount() > 0) {
        eng::Transform& line = *edge.GetChild(0);
        // The edge is placed by the picture's height, not by the mask's travel. At a height of 130
        // and a share of 0.25 it lies 32.5 below the middle.
        line.SetPosition(
            {line.position().x, Sprite->transform().position().y + height * (gone - 0.5f), line.position().z});
        line.gameObject().SetActive(gone > 0 && gone < 1);
      }
    }
  }
}

void CardExplode::Play(Card* card) {
  if (!card) return;
  eng::Transform& t = card->transform();
  // Scaled to nothing, not deactivated: the card has to live on until the wipe ends.
  t.SetLocalScale({0, 0, 1});
  transform().SetLocalEulerAngles(t.localEulerAngles());
  if (Sprite && card->frontSprite) {
    Sprite->SetSprite(card->frontSprite->sprite());
    Sprite->SetColor(eng::Color::White());
  }
  if (Particle) {
    eng::ParticleEmitter* flames = Particle;
    eng::DOLocalMoveY(Particle->transform(), kFlamesTo, kWipeSeconds)
        .SetDelay(kWipeAfter)
        .SetEase(eng::Ease::Linear)
        .OnStart([flames] { flames->Play(); });
  }
  card->ExplodeWater();
  FollowMask();
  if (!Mask) return;
  eng::Ref<Card> ref(card);
  eng::DOLocalMoveY(Mask->transform(), kMaskTo, kWipeSeconds)
      .SetDelay(kWipeAfter)
      .SetEase(eng::Ease::Linear)
      .OnUpdate([this] { FollowMask(); })
      .OnComplete([this, ref] {
        // The card may be gone by now, hence the checked reference. The wipe ends after 1.3 s,
        // before the effect's 2 s are over.
        if (ref) ref->Mata();
        if (Particle) Particle->Stop();
        CardBoard::Seams().level->ShowScoreBonus(kPoints, transform().position());
      });
}

}  // namespace game
