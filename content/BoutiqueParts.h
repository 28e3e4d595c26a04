#pragma once
// The boutique's panel (and the closet's), built over any scene that opens them: the mode
// selection and the free-mode dress-up scenes.
#include <vector>

#include "content/kit/Ui.h"
#include "engine/media/AudioSource.h"

class Boutique;
class Closet;

namespace content {

// The boutique's full-screen panel under `root`, hidden until opened.
Boutique* boutiquePanel(eng::Object* root, const std::vector<eng::AudioSource*>& sounds);
// The closet's full-screen panel under `root`, hidden until opened; its bought items open in `shop`.
Closet* closetPanel(eng::Object* root, Boutique* shop, const std::vector<eng::AudioSource*>& sounds);

}  // namespace content
