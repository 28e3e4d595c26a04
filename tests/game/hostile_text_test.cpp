// Text the game did not write itself (a typed name, a pasted code, a file) may be anything: in
// every scene, with every text holding broken UTF-8, the tree dump still writes a whole file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/automation/TestDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneCatalogue.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Text.h"

namespace {

namespace fs = std::filesystem;

// A lone lead byte, an overlong "/", a surrogate, a code point past U+10FFFF, a control
// character, an emoji cut in half: in the names; the texts get the first and the last (every
// broken byte is laid out as a replacement glyph, which costs the same whichever it is).
const std::string kHostile = "\xC3 \xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80 \x01 \xF0\x9F\x91";
const std::string kHostileText = "\xC3\xF0\x9F\x91";

TEST(HostileText, EveryScenesDumpIsWrittenWithEveryTextBroken) {
    eng::test::HeadlessGame game;
    fs::path out = fs::path(::testing::TempDir()) / ("fs-hostile-dump-" + std::to_string(::getpid()) + ".json");
    int texts = 0;
    for (const eng::SceneDef* def : eng::SceneCatalogue::all()) {
        SCOPED_TRACE(def->name);
        ASSERT_TRUE(game.load(def->name));
        game.frames(1);
        eng::walkObjects(
            [&](eng::Object& o) {
                // Once: what lives on across scenes (a toast, an overlay) is not broken again.
                if (o.name.find(kHostile) == std::string::npos) o.name += kHostile;
                if (auto* t = o.get<eng::Text>(); t && t->text.rfind(kHostileText, 0) != 0) {
                    t->text = kHostileText + t->text;
                    ++texts;
                }
                return true;
            },
            true);
        game.frames(1);
        ASSERT_TRUE(game.dump(out.string()).ok);
        std::ifstream in(out, std::ios::binary);
        std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(eng::utf8::valid(written));
        EXPECT_TRUE(nlohmann::json::accept(written)) << "a whole file";
    }
    EXPECT_GT(texts, 100);
    fs::remove(out);
}

}  // namespace
