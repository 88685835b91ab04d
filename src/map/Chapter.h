#pragma once
// A chapter's title on the map path: its number's title line and name.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

class Chapter : public eng::Component {
 public:
  int ChapterNumber = 1;
  eng::Ref<eng::Text> labelChapter;
  eng::Ref<eng::Text> labelChapterName;

  void OnEnable() override;
};

}  // namespace game
