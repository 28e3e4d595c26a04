#pragma once
// The closet: everything the player owns, the events' own items and the boutique's bought ones,
// with counts per category, filtered by category and by event. A tap opens an item where it
// lives: a bought one in the boutique, an event's own in that event, put on.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/stage/WardrobeRoom.h"

class Boutique;

// Closet's operations by name: declared in the class, registered in its .cpp.
#define FS_CLOSET_OPS(OP, INT, TEXT) \
    OP(Open) OP(Close) \
    /* 0: every category */ \
    INT(FilterCategory) \
    /* 0: every event, else Events[chip - 1] */ \
    INT(FilterEvent) \
    OP(NextPage) OP(PrevPage) \
    /* slots count from 0 on the page shown */ \
    INT(OpenCell)

class Closet : public eng::Behaviour {
    FS_BEHAVIOUR(Closet)
public:
    static constexpr int kPerPage = 12;

    // An item of an event's own wardrobe (the builder lists them from the wardrobe files).
    struct SeedItem {
        std::string picture;
        Item item{};
        std::string change;  // the operation that puts it on, with `num`
        int num = 0;
        std::vector<int> events;  // the events (numbers) whose wardrobe holds it
    };
    struct EventDef {
        int number = 0;
        std::string scene, title;
        std::vector<Item> items;  // the categories its wardrobe offers
        std::vector<std::string> kinds;  // each one's panel name ("Capes"), in the same order
    };
    struct CategoryDef {
        Item item{};
        std::string icon;
    };
    struct Cell {
        eng::Object* root = nullptr;
        eng::Image* thumb = nullptr;
        eng::Object* bought = nullptr;  // the boutique's mark
    };
    std::vector<SeedItem> Seed;
    std::vector<EventDef> Events;
    std::vector<CategoryDef> Categories;  // chip n + 1 is Categories[n]; chip 0 is every category
    eng::Object* Panel = nullptr;
    eng::Text *Summary = nullptr, *PageText = nullptr;
    eng::Button *PrevButton = nullptr, *NextButton = nullptr;
    std::vector<Cell> Cells;
    std::vector<eng::Image*> CategoryChips, EventChips;  // chip 0: all
    std::vector<eng::Text*> CategoryCounts;               // one per chip
    Boutique* Shop = nullptr;  // where a bought item opens
    std::vector<eng::AudioSource*> SoundsArray;
    bool ownBackKey = false;
    void remapRefs(const eng::RefMap& m) override;

    FS_DECLARE_OPS(FS_CLOSET_OPS)

    // One item the closet lists: an event's own, or a bought one (its boutique id).
    struct Entry {
        const SeedItem* seed = nullptr;
        std::string boutiqueId;
        std::string picture;
        Item item{};
    };
    const std::vector<Entry>& shown() const { return shown_; }
    int countOf(int chip) const;

    // What the closet asked a dress-up scene to put on when it opens (consumed there).
    struct Pending {
        std::string scene, change;
        int num;
    };
    static Pending& pendingWear();

protected:
    void update() override;

private:
    bool matches(const Entry& e, int category, int event) const;
    std::vector<Entry> everything() const;
    void refresh();
    int category_ = 0, event_ = 0, page_ = 0;
    std::vector<Entry> shown_;
    std::vector<int> counts_;
};
