#pragma once
// The undo and redo history of the look being built. Every change to the look (an item put
// on, a category cleared, a skin, a background) is one step holding the look as it was before
// and after, so an undo puts back exactly what the player saw: the layers a clash rule hid, the
// highlights of the grids, the outfit flags.
//
// The wardrobe's change routines open a step themselves. Something that makes several changes
// the player thinks of as one (a dice roll, a loaded look) opens a Step around them, and they
// become ONE undo step:
//
//     if (DressUp* d = DressUp::live()) {
//         LookHistory::Step step(d->history);   // or s.wardrobe.history from a stage::Stage
//         d->DressChange(3);
//         d->DeleteShoes();
//     }                                         // one step here (none when nothing changed)
//
// Steps nest; only the outermost one records. Undo and redo never record.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Everything the player sees of the look, as the history keeps it.
struct LookState {
    std::vector<char> shown;            // each look layer's (and wing's) active flag
    std::vector<std::string> pictures;  // each look layer's (and wing's) picture
    std::vector<char> lit;              // each highlight and the plain image under it
    std::vector<char> flags;            // the outfit flags
    std::vector<int> worn;              // the item of each category
    std::vector<int> colour;            // the swatch of each category, 0: as drawn
    std::vector<std::string> boutique;  // the boutique item of each category, empty: none
    std::string background;             // the background's picture
    int backgroundNo = 0;
    bool operator==(const LookState&) const = default;
};

class LookHistory {
public:
    using Capture = std::function<void(LookState&)>;
    using Restore = std::function<void(const LookState&)>;

    // Groups the changes made while it lives into one step.
    class Step {
    public:
        explicit Step(LookHistory& h);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        LookHistory& h_;
    };

    // Changes made while it lives are not steps (a look put on for a moment to picture it).
    class Mute {
    public:
        explicit Mute(LookHistory& h) : h_(h), was_(h.replaying_) { h_.replaying_ = true; }
        ~Mute() { h_.replaying_ = was_; }
        Mute(const Mute&) = delete;
        Mute& operator=(const Mute&) = delete;

    private:
        LookHistory& h_;
        bool was_;
    };

    // How the look is read and put back; set when the scene starts.
    void attach(Capture capture, Restore restore);
    // Forgets every step (a level starts).
    void clear();

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    std::size_t undoSteps() const { return undo_.size(); }
    // True when a step was undone or redone.
    bool undo();
    bool redo();
    bool recording() const { return depth_ > 0; }

    // Called after every step recorded, undone or redone, and after a clear: the buttons'
    // states, the autosave.
    void listen(std::function<void()> changed) { listeners_.push_back(std::move(changed)); }

    // The oldest steps go beyond this many.
    static constexpr std::size_t kMaxSteps = 200;

private:
    struct Entry {
        LookState before, after;
    };
    void open();
    void close();
    void tell();

    Capture capture_;
    Restore restore_;
    std::vector<Entry> undo_, redo_;
    // Puts back one side of the newest entry of `from` and moves that entry onto `to`.
    bool replay(std::vector<Entry>& from, std::vector<Entry>& to, LookState Entry::*side);
    LookState pending_;
    int depth_ = 0;
    bool replaying_ = false;
    std::vector<std::function<void()>> listeners_;
};
