#pragma once
// The UI kit on show: a panel with a button, a hold button, a slider, a scroll view of level
// tiles, a half-filled ring, an English label and an Arabic label with digits. Used by the
// renderer's showcase scene and by the UI display test; builds into the active scene.
#include <glm/glm.hpp>

namespace engine {

class Button;
class Canvas;
class Image;
class RTLText;
class ScrollRect;
class Slider;
class Text;

struct ShowcaseUIPanel {
    Canvas* canvas = nullptr;
    Button* button = nullptr;
    Button* holdButton = nullptr;
    Slider* slider = nullptr;
    ScrollRect* scrollView = nullptr;
    Image* halfFilled = nullptr;
    Text* englishLabel = nullptr;
    RTLText* arabicLabel = nullptr;
    // The panel in reference pixels of a 1920x1080 canvas: x, y from the top-left, width,
    // height. It keeps 20 px from the right edge on wider or narrower screens.
    glm::vec4 panelRect{1340.0f, 60.0f, 540.0f, 760.0f};
};

ShowcaseUIPanel BuildShowcaseUIPanel();

}  // namespace engine
