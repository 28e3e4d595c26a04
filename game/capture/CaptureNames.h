#pragma once
#include <ctime>
#include <functional>
#include <string>

// Names of the picture files, from the local time of the capture request.
namespace capture {

// Year, month and day, "_", hour (0 to 23), minute and second, each without leading zeros:
// 5 March 2024 at 09:07:02 gives "202435_972".
std::string DateStamp(const std::tm& t);
// "<product>_Capture{0}_yyyy-MM-dd_HH-mm-ss.png"; the gallery numbers the "{0}".
std::string GalleryFileName(const std::string& product, const std::tm& t);
// The moment with every field zero-padded ("20240305090702"): two requests of one second share it.
std::string Moment(const std::tm& t);

// The local time now, by the game's clock (daily::Now(), which tests set).
std::tm LocalNow();

}  // namespace capture
