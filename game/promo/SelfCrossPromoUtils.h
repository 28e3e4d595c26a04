#pragma once
// The files of one promotion handler in the data folder: the cached descriptor and one
// picture per app, named by the app's index only, never by anything the descriptor says.
#include <filesystem>
#include <string>
#include <string_view>

struct SDL_Surface;

// What sets the promotion handlers apart; one row per handler class.
struct PromoTable {
    const char* cacheFile;       // "Pennick_SelfCrossPromo.json"
    const char* imagePrefix;     // "SelfCrossPromo_"
    const char* imageExt;        // ".png"
    const char* logPrefix;       // "SelfCrossPromo: "
    const char* addressSetting;  // the settings key of the descriptor's address
    bool asksShowAds;            // stays hidden unless the remote setting "showAds" is on
    bool checksNetworkFirst;     // a start without cache downloads only when a network is reported
    bool leavesOwnAppOutWhenParsing;  // else the running app is skipped when the page is filled
};

class SelfCrossPromoUtils {
public:
    explicit SelfCrossPromoUtils(const PromoTable& table) : table_(&table) {}

    std::filesystem::path GetSettingsFilePath() const;
    bool ConfigFileExists() const;
    std::filesystem::path GetImagePath(int i) const;

    // Decodes a cached picture; nullptr (and why) when the file is missing or not a sane picture.
    // Safe on any thread.
    static SDL_Surface* LoadPNG(const std::filesystem::path& path, std::string* why = nullptr);

    // Whole-file helpers. `WriteFile` writes a temporary beside the target and renames it over,
    // so a crash leaves either the old file or the new one.
    static bool ReadFile(const std::filesystem::path& path, std::string* out);
    static bool WriteFile(const std::filesystem::path& path, std::string_view bytes);
    static void DeleteFile(const std::filesystem::path& path);

private:
    const PromoTable* table_;
};

namespace promo {
// Why `bytes` is not a PNG or JPEG of sane size, or empty when it is one. Reads the header
// before decoding, so an enormous picture is refused without being unpacked.
std::string CheckPicture(std::string_view bytes);
// The decoded picture, or nullptr and why (the decoder's own words, for the log); checks it first.
SDL_Surface* DecodePicture(std::string_view bytes, std::string* why = nullptr);
}  // namespace promo
