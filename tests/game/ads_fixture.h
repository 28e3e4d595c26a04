/*
 * Gives each game test a temporary data folder and a recorder that catches its analytics events.
 * The folder is set before the settings are reloaded, so they are read from the new place, and
 * teardown switches it back and reloads them again before deleting it.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <unistd.h>

#include "game/state/Settings.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsServices.h"
#include "platform/DataFolder.h"
#include "platform/DeviceInfo.h"
#include "platform/RemoteSettings.h"
#include "tests/game/GameFixture.h"

// A game test with its own data folder and fresh settings, analytics recorder and services.
class AdsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A random number plus the process id keeps test processes running side by side out of
        // each other's folders.
        dir = std::filesystem::temp_directory_path() /
              ("fs-ads-" + std::to_string(std::random_device{}()) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        platform::DataFolder::set(dir);
        Settings::ReloadForTests();
        platform::RemoteSettings::ReloadForTests();
        platform::AnalyticsSdk::ResetForTests();
        auto rec = std::make_unique<platform::RecordingAnalytics>();
        // The sink owns the recorder; this plain pointer is valid only until teardown replaces the
        // sink.
        analytics = rec.get();
        platform::AnalyticsSink::set(std::move(rec));
    }
    void TearDown() override {
        // The engine is reset while the recorder is still installed, so events sent as objects go
        // away still have somewhere to land.
        GameTest::TearDown();
        platform::AnalyticsSink::set(nullptr);
        platform::DataFolder::set({});
        platform::DeviceInfo::SetMemoryForTests(std::nullopt);
        Settings::ReloadForTests();
        platform::RemoteSettings::ReloadForTests();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }

    std::filesystem::path dir;
    platform::RecordingAnalytics* analytics = nullptr;
};
