#include "game/multiplayer/OpponentOutfit.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/dressup/WardrobeRoom.h"

namespace multi {

namespace {

using How = Pick::How;
using Pictures = WardrobeRoom::Pictures;

class Planner {
public:
    explicit Planner(const WardrobeRoom& d) : d_(d) {}

    // A picture from the first length − k of the array (the last k are never chosen).
    int fromAllBut(Slot slot, const Pictures& pics, int k, How how = How::SetAndShow) {
        return add(slot, pics, int(pics.size()) - k, how);
    }
    // A picture from the first n of the array, whatever its length.
    int fromFirst(Slot slot, const Pictures& pics, int n, How how = How::SetAndShow) { return add(slot, pics, n, how); }
    void show(Slot slot) { out_.push_back({slot, {}, How::ShowOnly}); }

    void base() {
        show(Slot::Character);
        fromAllBut(Slot::Dress, d_.DressesAssign, 2);
    }
    void jewellery() {
        fromAllBut(Slot::Neclace, d_.NeclaceAssign, 5);
        fromAllBut(Slot::Earings, d_.EaringAssign, 5);
        fromAllBut(Slot::Braclet, d_.BracletAssign, 2);
    }
    void bodyAndFace() {
        int skin = fromAllBut(Slot::SkinTone, d_.SkinToneAssign, 2);
        if (skin >= 0) {
            std::string n = std::to_string(skin + 1);
            out_.push_back({Slot::RightHand, "hands/" + n, How::PictureOnly, skin, int(d_.SkinToneAssign.size())});
            out_.push_back({Slot::LeftHand, "hands/Layer " + n, How::PictureOnly, skin, int(d_.SkinToneAssign.size())});
        }
        fromAllBut(Slot::BlushOn, d_.BlushAssign, 2, How::PictureOnly);
        show(Slot::BlushOn);
        fromAllBut(Slot::EyeShade, d_.EyeshadeAssign, 2);
        fromAllBut(Slot::Lips, d_.LipsAssign, 2);
        fromAllBut(Slot::Wigs, d_.HairsAssign, 2);
    }

    std::vector<Pick> take() { return std::move(out_); }

private:
    int add(Slot slot, const Pictures& pics, int bound, How how) {
        // The wardrobe data always leaves something to choose; an array that does not is skipped
        // rather than read past its end.
        if (bound <= 0 || bound > int(pics.size())) {
            eng::Log::line("opponent: no picture to draw for slot " + std::to_string(int(slot)) + " (" +
                           std::to_string(pics.size()) + " pictures, bound " + std::to_string(bound) + ")");
            return -1;
        }
        int i = eng::Random::draw(0, bound);
        out_.push_back({slot, pics[std::size_t(i)], how, i, int(pics.size())});
        return i;
    }

    const WardrobeRoom& d_;
    std::vector<Pick> out_;
};

}  // namespace

std::vector<Pick> planOpponent(Event e, const WardrobeRoom& d) {
    Planner p(d);
    switch (e) {
        case Event::Unicorn:
            p.base();
            p.fromAllBut(Slot::Tights, d.SkirtsAssign, 2);
            p.fromAllBut(Slot::Shoes, d.ShoesAssign, 2);
            p.fromAllBut(Slot::Glasses, d.GlassesAssign, 2);
            p.fromAllBut(Slot::Neclace, d.NeclaceAssign, 4);
            p.fromAllBut(Slot::Earings, d.EaringAssign, 4);
            p.fromAllBut(Slot::Braclet, d.BracletAssign, 2);
            p.fromAllBut(Slot::Crown, d.CrownAssign, 4);
            p.fromAllBut(Slot::Bag, d.BagsAssign, 2);
            p.fromAllBut(Slot::Wings, d.JacktAssign, 2, How::BothChildren);
            break;
        case Event::PromNight:
            p.base();
            p.fromAllBut(Slot::Shoes, d.ShoesAssign, 2);
            p.fromAllBut(Slot::Glasses, d.GlassesAssign, 2);
            p.jewellery();
            p.fromAllBut(Slot::Crown, d.CrownAssign, 2);
            p.fromAllBut(Slot::Bag, d.BagsAssign, 2);
            p.fromAllBut(Slot::Wings, d.JeansAssign, 2);  // the prom capes
            p.fromAllBut(Slot::Bouquet, d.SticksAssign, 2);
            break;
        case Event::Shopping:
            p.base();
            p.fromAllBut(Slot::Tights, d.JeansAssign, 2);
            p.fromAllBut(Slot::Jacket, d.JacktAssign, 2);
            p.fromAllBut(Slot::Scarf, d.SticksAssign, 2);  // shopping sticks are scarves
            p.fromAllBut(Slot::Shoes, d.ShoesAssign, 2);
            p.fromAllBut(Slot::Glasses, d.GlassesAssign, 2);
            p.jewellery();
            p.fromFirst(Slot::Crown, d.CrownAssign, 2);
            p.fromAllBut(Slot::Bag, d.BagsAssign, 2);
            break;
        case Event::HighSchoolDress:
            p.base();
            p.fromAllBut(Slot::Tights, d.SkirtsAssign, 2);
            p.fromAllBut(Slot::Scarf, d.TopAssign, 2);  // the ties
            p.fromAllBut(Slot::Shoes, d.ShoesAssign, 2);
            p.fromAllBut(Slot::Glasses, d.GlassesAssign, 2);
            p.jewellery();
            p.fromFirst(Slot::Crown, d.CrownAssign, 3);
            p.fromAllBut(Slot::Bag, d.BagsAssign, 2);
            break;
        case Event::HighSchoolCasual:
            p.base();
            p.fromAllBut(Slot::Tights, d.SkirtsAssign, 2);
            p.fromAllBut(Slot::Jacket, d.JacktAssign, 2);
            p.fromAllBut(Slot::Shoes, d.ShoesAssign, 2);
            p.fromAllBut(Slot::Glasses, d.GlassesAssign, 5);
            p.fromAllBut(Slot::Earings, d.EaringAssign, 5);
            p.fromAllBut(Slot::Braclet, d.BracletAssign, 2);
            p.fromFirst(Slot::Crown, d.CrownAssign, 3);
            p.fromAllBut(Slot::Bag, d.BagsAssign, 2);
            break;
        case Event::College:
            p.base();
            p.fromAllBut(Slot::Tights, d.SkirtsAssign, 2);
            p.fromAllBut(Slot::Jacket, d.JacktAssign, 2);
            p.fromAllBut(Slot::Shoes, d.ShoesAssign, 4);
            p.fromAllBut(Slot::Glasses, d.GlassesAssign, 2);
            p.fromAllBut(Slot::Neclace, d.NeclaceAssign, 5);
            p.fromAllBut(Slot::Earings, d.EaringAssign, 5);
            p.fromAllBut(Slot::Braclet, d.BracletAssign, 2);
            p.fromAllBut(Slot::Bag, d.BagsAssign, 2);
            break;
        case Event::FairyDress:
            p.base();
            p.fromAllBut(Slot::Jacket, d.JacktAssign, 2, How::BothChildren);  // the fairy's wings
            p.fromAllBut(Slot::Shoes, d.ShoesAssign, 2);
            p.fromAllBut(Slot::Crown, d.CrownAssign, 2);
            p.jewellery();
            p.fromAllBut(Slot::Bag, d.BagsAssign, 2);
            p.fromAllBut(Slot::Bouquet, d.SticksAssign, 2);
            break;
        case Event::Beach:
            p.show(Slot::Character);
            p.fromAllBut(Slot::Dress, d.TopAssign, 2);  // swim tops fit the dress slot
            p.fromAllBut(Slot::Tights, d.JeansAssign, 2);
            p.fromAllBut(Slot::Shoes, d.ShoesAssign, 2);
            p.jewellery();
            break;
    }
    p.bodyAndFace();
    return p.take();
}

}  // namespace multi
