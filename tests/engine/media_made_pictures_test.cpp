// Pictures made at run time from another ("PATH~KEY"): made by the registered recipe, trimmed
// like the picture they come from, and in a window made on a worker while the image goes on
// drawing what it drew before.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string_view>
#include <thread>

#include "engine/media/Resources.h"

namespace {

// Every pixel's colour inverted, its alpha kept; "k0" leaves the picture as it is.
void invert(std::uint32_t* argb, int w, int h, int pitch, std::string_view key) {
    if (key == "k0") return;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) argb[y * pitch + x] ^= 0x00ffffffu;
}

class MadePictures : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Resources::resetForTests();
        eng::Resources::setRecipe(&invert);
    }
    void TearDown() override {
        eng::Resources::makeOnWorker(false);
        eng::Resources::setRecipe(nullptr);
        eng::Resources::resetForTests();
    }
};

TEST_F(MadePictures, AreMadeByTheRecipeAndCutLikeTheirPicture) {
    const std::string base = "ui/Star", made = "ui/Star~k1";
    EXPECT_TRUE(eng::Resources::pictureExists(made));
    EXPECT_FALSE(eng::Resources::pictureExists("ui/NoSuchPicture~k1"));
    eng::TextureId a = eng::Resources::picture(base), b = eng::Resources::picture(made);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(eng::Resources::textureSize(a).x, eng::Resources::textureSize(b).x);
    EXPECT_EQ(eng::Resources::pictureSize(base).y, eng::Resources::pictureSize(made).y);
    EXPECT_EQ(eng::Resources::trim(base), eng::Resources::trim(made));
    // Without a window nothing waits: the first ask makes it.
    EXPECT_EQ(eng::Resources::pictureWhenMade("ui/Star~k0"), eng::Resources::picture("ui/Star~k0"));
    EXPECT_NE(eng::Resources::pictureWhenMade("ui/Star~k0"), 0u);
}

TEST_F(MadePictures, InAWindowAWorkerMakesThemAndAMissingOneIsAskedForOnce) {
    eng::Resources::makeOnWorker(true);
    const std::string made = "ui/Star~k2";
    EXPECT_EQ(eng::Resources::pictureWhenMade(made), 0u) << "the frame that asks does not wait";
    eng::TextureId id = 0;
    for (int i = 0; i < 500 && !(id = eng::Resources::pictureWhenMade(made)); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_NE(id, 0u);
    EXPECT_FALSE(eng::Resources::making(made));
    EXPECT_EQ(eng::Resources::pictureWhenMade(made), id);

    // A picture that cannot be made is tried once; afterwards it is missing like any other.
    const std::string missing = "ui/NoSuchPicture~k2";
    EXPECT_EQ(eng::Resources::pictureWhenMade(missing), 0u);
    for (int i = 0; i < 500 && eng::Resources::making(missing); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(eng::Resources::pictureWhenMade(missing), 0u);
    EXPECT_FALSE(eng::Resources::making(missing)) << "not asked for again";
}

}  // namespace
