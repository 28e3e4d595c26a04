// File names from the local time of the capture request.
#include <gtest/gtest.h>

#include "game/capture/CaptureNames.h"
#include "tests/capture/capture_fixture.h"

using capturetest::at;

TEST(CaptureNames, DateStampsAndGalleryNames) {
    struct Case {
        std::tm when;
        const char* stamp;
        const char* gallery;
    };
    const Case cases[] = {
        {at(2024, 3, 5, 9, 7, 2), "202435_972", "Fashion Stage_Capture{0}_2024-03-05_09-07-02.png"},
        {at(2024, 12, 31, 23, 59, 59), "20241231_235959", "Fashion Stage_Capture{0}_2024-12-31_23-59-59.png"},
        {at(2025, 1, 1, 0, 0, 0), "202511_000", "Fashion Stage_Capture{0}_2025-01-01_00-00-00.png"},
        // Without leading zeros these two moments share a stamp (see the file-name test).
        {at(2024, 11, 1, 1, 1, 1), "2024111_111", "Fashion Stage_Capture{0}_2024-11-01_01-01-01.png"},
        {at(2024, 1, 11, 1, 1, 1), "2024111_111", "Fashion Stage_Capture{0}_2024-01-11_01-01-01.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(capture::DateStamp(c.when), c.stamp);
        EXPECT_EQ(capture::GalleryFileName("Fashion Stage", c.when), c.gallery);
    }
    EXPECT_NE(capture::Moment(cases[3].when), capture::Moment(cases[4].when));
}
