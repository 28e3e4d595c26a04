// The wardrobe half of DressUp: item changes and deletes with their per-event clash rules,
// highlights, outfit flags, the tab bar and its groups, the background cycler, the result copy.
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/media/Resources.h"
#include "game/dressup/DressUp.h"
#include "game/state/GameManager.h"

namespace {
// White serves twice: as the colour of a tab at rest and as the icon colour on a highlighted one.
constexpr eng::Color kWhite{255, 255, 255, 255};
constexpr eng::Color kIconGrey{152, 152, 152, 255};
constexpr eng::Color kChosenTab{203, 25, 255, 255};
constexpr eng::Color kBackgroundTab{254, 34, 110, 255};
// Counts from 0, so the background tab is the sixteenth entry of MainGridGlows; BgChanger checks
// the size before using it.
constexpr int kBackgroundTabNo = 15;
constexpr int kClothesTab = 0;
constexpr int kMakeUpTab = 7;
}  // namespace

// --- changes ----------------------------------------------------------------------------------
// Each change checks its item number first: a number outside the category's pictures changes
// nothing (no flag for an item that cannot be shown).

void DressUp::DressChange(int num) {
    std::string pic;
    if (!pick("DressChange", DressesAssign, num, pic)) return;
    TaskPlay();
    // The group's highlights go out before the new one is lit; in the other order the clearing
    // would wipe the new choice as well. The changes below that have a highlight list keep the
    // same order.
    FalseOtherDress();
    selectGlow(DressGlow, num);
    // A dress hides the top in every event, but hides the skirt only in FairyDressEvent; elsewhere
    // the skirt layer stays as it was.
    if (sceneIs("FairyDressEvent")) show(Skirt, false);
    show(Dress, true);
    show(Top, false);
    setPicture(Dress, pic);
    DressTrue = true;
    happyReaction();
}

void DressUp::SkirtChange(int num) {
    std::string pic;
    if (!pick("SkirtChange", SkirtsAssign, num, pic)) return;
    TaskPlay();
    FalseOtherSkirt();
    selectGlow(SkirtGlow, num);
    // The mirror of the rule in DressChange, so in this event dress and skirt replace each other,
    // whichever is picked last.
    if (sceneIs("FairyDressEvent")) show(Dress, false);
    show(Skirt, true);
    // Skirt and jeans exclude each other in every event; JeansChange holds the other half.
    show(JeansShort, false);
    setPicture(Skirt, pic);
    Skirttrue = true;
    happyReaction();
}

void DressUp::JeansChange(int num) {
    std::string pic;
    if (!pick("JeansChange", JeansAssign, num, pic)) return;
    TaskPlay();
    FalseOtherJeans();
    selectGlow(JeansShortGlow, num);
    show(JeansShort, true);
    show(Skirt, false);
    setPicture(JeansShort, pic);
    JeansCheck = true;
    happyReaction();
}

void DressUp::TopChange(int num) {
    std::string pic;
    if (!pick("TopChange", TopAssign, num, pic)) return;
    TaskPlay();
    FalseOtherTop();
    selectGlow(TopGlow, num);
    show(Top, true);
    // There is no scene test here: a top hides the dress in every event, just as DressChange hides
    // the top.
    show(Dress, false);
    setPicture(Top, pic);
    Toptrue = true;
    happyReaction();
}

// Ties share the top's layer, pictures, highlights and flag, but leave the dress on.
void DressUp::TiesChange(int num) {
    std::string pic;
    if (!pick("TiesChange", TopAssign, num, pic)) return;
    TaskPlay();
    FalseOtherTop();
    selectGlow(TopGlow, num);
    // In this event a tie and a necklace exclude each other: the tie hides the necklace here, and
    // NecklaceChange hides the Top layer in return.
    if (sceneIs("HighSchoolDressEvent")) show(Necklace, false);
    show(Top, true);
    setPicture(Top, pic);
    Toptrue = true;
    happyReaction();
}

void DressUp::GlassesChange(int num) {
    std::string pic;
    if (!pick("GlassesChange", GlassesAssign, num, pic)) return;
    TaskPlay();
    FalseOtherGlasses();
    selectGlow(GlassesGlow, num);
    show(Glasses, true);
    setPicture(Glasses, pic);
    GlassesCheck = true;
    happyReaction();
}

void DressUp::JacketChange(int num) {
    std::string pic;
    if (!pick("JacketChange", JacktAssign, num, pic)) return;
    TaskPlay();
    FalseOtherJacket();
    selectGlow(JacktGlow, num);
    show(Jacket, true);
    // Jacket and hoodie replace each other, and HoodieChange holds the other half, so a change to
    // this rule has to be made in both.
    show(Hoodie, false);
    setPicture(Jacket, pic);
    JacketCheck = true;
    happyReaction();
}

void DressUp::HoodieChange(int num) {
    std::string pic;
    if (!pick("HoodieChange", HoodieAssign, num, pic)) return;
    TaskPlay();
    FalseOtherHood();
    selectGlow(HoodieGlow, num);
    show(Hoodie, true);
    show(Jacket, false);
    setPicture(Hoodie, pic);
    HoodCheck = true;
    happyReaction();
}

// Wings hang on the jacket layer's first two children.
void DressUp::WingsChange(int num) {
    std::string pic;
    if (!pick("WingsChange", JacktAssign, num, pic)) return;
    TaskPlay();
    FalseOtherJacket();
    // Wings also use the jacket's picture list and highlights, so WingsCheck is what tells the
    // match rules that wings were chosen and not a jacket.
    selectGlow(JacktGlow, num);
    show(Jacket, true);
    if (Jacket) {
        setPicture(Jacket->child(0), pic);
        setPicture(Jacket->child(1), pic);
    }
    WingsCheck = true;
    happyReaction();
}

void DressUp::HairChange(int num) {
    std::string pic;
    if (!pick("HairChange", HairsAssign, num, pic)) return;
    TaskPlay();
    FalseOtherHair();
    selectGlow(HairsGlow, num);
    show(HairNew, true);
    // The new hair takes the place of OldHair instead of lying over it, so Deletewig has to show
    // OldHair again or the character would be left without hair.
    show(OldHair, false);
    setPicture(HairNew, pic);
    Wigcheck = true;
    happyReaction();
}

void DressUp::NecklaceChange(int num) {
    std::string pic;
    if (!pick("NecklaceChange", NeclaceAssign, num, pic)) return;
    TaskPlay();
    FalseOtherNeclace();
    selectGlow(NecklaceGlow, num);
    // The two tests name different scenes, so at most one of them applies. SticksChange and
    // TiesChange hold the reverse rules.
    if (sceneIs("ShoppingDressUpEvent")) show(Sticks, false);
    if (sceneIs("HighSchoolDressEvent")) show(Top, false);
    show(Necklace, true);
    setPicture(Necklace, pic);
    NeclaceCheck = true;
    happyReaction();
}

void DressUp::BracletChange(int num) {
    std::string pic;
    if (!pick("BracletChange", BracletAssign, num, pic)) return;
    TaskPlay();
    FalseOtherBraclet();
    selectGlow(BracletGlow, num);
    show(Braclet, true);
    setPicture(Braclet, pic);
    BracletCheck = true;
    happyReaction();
}

void DressUp::EaringChange(int num) {
    std::string pic;
    if (!pick("EaringChange", EaringAssign, num, pic)) return;
    TaskPlay();
    FalseOtherEarings();
    selectGlow(EaringsGlow, num);
    show(Earings, true);
    setPicture(Earings, pic);
    EaringCheck = true;
    happyReaction();
}

void DressUp::SkinToneChange(int num) {
    std::string pic;
    if (!pick("SkinToneChange", SkinToneAssign, num, pic)) return;
    TaskPlay();
    FalseOtherSkin();
    selectGlow(SkinToneGlow, num);
    setPicture(Char, pic);
    // The hands are separate layers whose pictures are found by item number and not through a
    // list: item 3 gives hands/3 and hands/Layer 3. They change along with the body so that the
    // skin matches.
    setPicture(RightHand, "hands/" + std::to_string(num));
    setPicture(LeftHand, "hands/Layer " + std::to_string(num));
    SkinCheck = true;
    happyReaction();
}

void DressUp::BlushChange(int num) {
    std::string pic;
    if (!pick("BlushChange", BlushAssign, num, pic)) return;
    TaskPlay();
    FalseOtherBlush();
    selectGlow(BlushGlow, num);
    // Blush is a layer that can be absent, so it is shown here and hidden by DeleteBlush; eye
    // shade and lips below only swap pictures.
    show(Blush, true);
    setPicture(Blush, pic);
    BlushCheck = true;
    happyReaction();
}

void DressUp::EyeChange(int num) {
    std::string pic;
    if (!pick("EyeChange", EyeshadeAssign, num, pic)) return;
    TaskPlay();
    FalseOthereye();
    selectGlow(EyeShadeGlow, num);
    // Needs no show call, because DeleteEyeShade does not hide this layer but puts DefaultEye
    // back. Lips work the same way with DefaultLips.
    setPicture(eyeShade, pic);
    EyeShadecheck = true;
    happyReaction();
}

void DressUp::LipsStickChange(int num) {
    std::string pic;
    if (!pick("LipsStickChange", LipsAssign, num, pic)) return;
    TaskPlay();
    FalseOtherLips();
    selectGlow(LipsGlow, num);
    setPicture(Lips, pic);
    LipsCheck = true;
    happyReaction();
}

void DressUp::CrownChange(int num) {
    std::string pic;
    if (!pick("CrownChange", CrownAssign, num, pic)) return;
    TaskPlay();
    FalseOtherCrown();
    selectGlow(CrownGlow, num);
    show(Crown, true);
    setPicture(Crown, pic);
    CrownCheck = true;
    happyReaction();
}

void DressUp::ShoesChange(int num) {
    std::string pic;
    if (!pick("ShoesChange", ShoesAssign, num, pic)) return;
    TaskPlay();
    FalseOthershoes();
    selectGlow(ShoesGlow, num);
    show(Shoes, true);
    setPicture(Shoes, pic);
    ShoesCheck = true;
    happyReaction();
}

void DressUp::BagsChange(int num) {
    std::string pic;
    if (!pick("BagsChange", BagsAssign, num, pic)) return;
    TaskPlay();
    FalseOtherBags();
    selectGlow(BagsGlow, num);
    show(Bag, true);
    setPicture(Bag, pic);
    BagCheck = true;
    happyReaction();
}

void DressUp::SticksChange(int num) {
    std::string pic;
    if (!pick("SticksChange", SticksAssign, num, pic)) return;
    TaskPlay();
    FalseOtherStickes();
    selectGlow(SticksGlow, num);
    // Outside this event a stick and a necklace can be worn together; inside it the last one
    // picked stays.
    if (sceneIs("ShoppingDressUpEvent")) show(Necklace, false);
    show(Sticks, true);
    setPicture(Sticks, pic);
    StickCheck = true;
    happyReaction();
}

// Bouquets have no picture array of their own: the picture is "Flower_basket/<n>". When the
// built pictures keep them elsewhere, the scene's list says where item n is.
void DressUp::BouqeutChange(int num) {
    // With a list of 12 pictures, 0 and 13 are refused before the index num - 1 can leave the
    // list. An empty list sets no limit, so the number passes and the built path is used as it
    // stands.
    if (!BouquetPictures.empty() && (num < 1 || num > int(BouquetPictures.size()))) {
        eng::Log::line("BouqeutChange: no item " + std::to_string(num) + " (" + std::to_string(BouquetPictures.size()) +
                       " pictures)");
        return;
    }
    std::string pic = "Flower_basket/" + std::to_string(num);
    // Item 3 tries Flower_basket/3 first and falls back to BouquetPictures[2]. The empty test
    // comes first, so the list is indexed only when it has entries.
    if (!BouquetPictures.empty() && !eng::Resources::pictureExists(pic))
        pic = BouquetPictures[std::size_t(num - 1)];
    TaskPlay();
    // A bouquet has no highlight list and no outfit flag, so lookOf does not pass it on to the
    // match rules.
    show(Bouquet, true);
    setPicture(Bouquet, pic);
    happyReaction();
}

// --- deletes: no sound, no reaction, highlights stay on the last chosen item -------------------

void DressUp::DeleteDress() { show(Dress, false), DressTrue = false; }
// Hiding the layer and clearing the flag are one step, so the match check stops counting the item
// as soon as it is gone.
void DressUp::DeleteSkirt() { show(Skirt, false), Skirttrue = false; }
void DressUp::DeleteJeans() { show(JeansShort, false), JeansCheck = false; }
// Serves ties too, since TiesChange uses the same layer and flag.
void DressUp::DeleteTop() { show(Top, false), Toptrue = false; }
void DressUp::DeleteGlasses() { show(Glasses, false), GlassesCheck = false; }
void DressUp::DeleteJacket() {
    show(Jacket, false);
    // Jackets and wings use the same layer, so hiding it takes off either one and both flags have
    // to go.
    JacketCheck = false;
    WingsCheck = false;
}
void DressUp::DeleteHood() { show(Hoodie, false), HoodCheck = false; }
void DressUp::Deletewig() {
    show(HairNew, false);
    show(OldHair, true);
    Wigcheck = false;
}
void DressUp::DeleteNeclace() { show(Necklace, false), NeclaceCheck = false; }
void DressUp::DeleteBraclet() { show(Braclet, false), BracletCheck = false; }
void DressUp::DeleteEaring() { show(Earings, false), EaringCheck = false; }
void DressUp::DeleteSkin() {
    // Skin cannot be taken off, so deleting it means going back to item 1: the first body picture
    // with hands/1 and hands/Layer 1. With an empty list the body picture stays as it is.
    if (!SkinToneAssign.empty()) setPicture(Char, SkinToneAssign.front());
    setPicture(RightHand, "hands/1");
    setPicture(LeftHand, "hands/Layer 1");
    SkinCheck = false;
}
void DressUp::DeleteBlush() { show(Blush, false), BlushCheck = false; }
void DressUp::DeleteEyeShade() {
    setPicture(eyeShade, DefaultEye);
    EyeShadecheck = false;
}
void DressUp::DeleteLips() {
    setPicture(Lips, DefaultLips);
    LipsCheck = false;
}
void DressUp::DeleteCROWN() { show(Crown, false), CrownCheck = false; }
void DressUp::DeleteShoes() { show(Shoes, false), ShoesCheck = false; }
void DressUp::DeleteBags() { show(Bag, false), BagCheck = false; }
void DressUp::DeleteSticks() { show(Sticks, false), StickCheck = false; }
void DressUp::DeleteBpuquet() { show(Bouquet, false); }

// --- highlights ----------------------------------------------------------------------------------

void DressUp::FalseOtherDress() { clearGlows(DressGlow); }
// These pass a whole list with no item number, so despite the names no entry is spared; the caller
// lights the chosen one afterwards.
void DressUp::FalseOtherSkirt() { clearGlows(SkirtGlow); }
void DressUp::FalseOtherJeans() { clearGlows(JeansShortGlow); }
void DressUp::FalseOtherTop() { clearGlows(TopGlow); }
void DressUp::FalseOtherGlasses() { clearGlows(GlassesGlow); }
void DressUp::FalseOtherJacket() { clearGlows(JacktGlow); }
void DressUp::FalseOtherHood() { clearGlows(HoodieGlow); }
void DressUp::FalseOtherHair() { clearGlows(HairsGlow); }
void DressUp::FalseOtherNeclace() { clearGlows(NecklaceGlow); }
void DressUp::FalseOtherBraclet() { clearGlows(BracletGlow); }
void DressUp::FalseOtherEarings() { clearGlows(EaringsGlow); }
void DressUp::FalseOtherSkin() { clearGlows(SkinToneGlow); }
void DressUp::FalseOtherBlush() { clearGlows(BlushGlow); }
void DressUp::FalseOthereye() { clearGlows(EyeShadeGlow); }
void DressUp::FalseOtherLips() { clearGlows(LipsGlow); }
void DressUp::FalseOtherCrown() { clearGlows(CrownGlow); }
void DressUp::FalseOthershoes() { clearGlows(ShoesGlow); }
void DressUp::FalseOtherBags() { clearGlows(BagsGlow); }
void DressUp::FalseOtherStickes() { clearGlows(SticksGlow); }

// --- tab bar ---------------------------------------------------------------------------------------

namespace {
void paintTab(eng::Image* tab, eng::Color tabColour, eng::Color iconColour) {
    if (!tab) return;
    tab->color = tabColour;
    // The icon is expected as the tab's first child; a tab without one still gets its own colour.
    if (eng::Object* icon = tab->obj().child(0))
        if (auto* img = icon->get<eng::Image>()) img->color = iconColour;
}
}  // namespace

// Puts the tab bar at rest, with the tabs plain and the item panels hidden. MainSelectionButton
// starts from this state and DoneMyChar ends in it.
void DressUp::FalseOtherMainScroller() {
    for (eng::Image* tab : MainGridGlows) paintTab(tab, kWhite, kIconGrey);
    for (eng::Object* panel : AllSubScrollers) show(panel, false);
}

void DressUp::MainSelectionButton(int num) {
    SoundsPlay();
    FalseOtherMainScroller();
    // Tabs and panels are each checked against their own list, because the lengths can differ: a
    // number may light a tab and yet have no panel, which is logged below.
    if (num >= 0 && num < int(MainGridGlows.size())) paintTab(MainGridGlows[std::size_t(num)], kChosenTab, kWhite);
    // Shown on each opening, because a hand-in and DoneMyChar both hide it.
    show(Scroller, true);
    if (num >= 0 && num < int(AllSubScrollers.size()) && AllSubScrollers[std::size_t(num)])
        show(AllSubScrollers[std::size_t(num)], true);
    else
        eng::Log::line("MainSelectionButton: no item panel for tab " + std::to_string(num));
    // Interstitial pacing check: every tab opening counts towards the next advert pause.
    if (hooks().interstitialPacing) hooks().interstitialPacing(*this);
}

void DressUp::SwitchMaingrid() {
    SoundsPlay();
    // The old value picks the branch. On the first press it is 0, the count becomes 1 and make-up
    // opens; on the second it is 1, the count reaches 2, clothes open and the count returns to 0.
    int was = SwitchCount;
    ++SwitchCount;
    if (was == 0) {
        show(MakeUpItems, true);
        show(DressItem, false);
        playAnim(character, "CharFaceZoom");
        DressGridCheck = false;
        MainSelectionButton(kMakeUpTab);
    } else if (was == 1) {
        show(DressItem, true);
        show(MakeUpItems, false);
        playAnim(character, "CharFaceZoomBack");
        MainSelectionButton(kClothesTab);
        DressGridCheck = true;
        SwitchCount = 0;
    }
}

// The accessory tabs sit inside the make-up group. The make-up button hides them; the
// accessories button brings them back, else they could not be reached again in this scene.
void DressUp::AccessoriesBtnClicked() {
    SoundsPlay();
    show(MakeUpItems, true);
    show(AccessoriesItem, true);
    MainSelectionButton(kMakeUpTab);
    DressGridCheck = false;
    show(DressItem, false);
    playAnim(character, "CharFaceZoom");
}

void DressUp::DressItemBtnClicked() {
    SoundsPlay();
    show(MakeUpItems, false);
    show(DressItem, true);
    playAnim(character, "CharFaceZoomBack");
    DressGridCheck = true;
    // Opens the first clothes tab as well, so that the highlighted tab and its panel belong to the
    // group now shown.
    MainSelectionButton(kClothesTab);
}

void DressUp::MakeUpItemBtnClicked() {
    SoundsPlay();
    show(MakeUpItems, true);
    show(AccessoriesItem, false);
    playAnim(character, "CharFaceZoom");
}

void DressUp::BgChanger() {
    SoundsPlay();
    TaskPlay();
    // Resets the tab colours only; FalseOtherMainScroller would hide the open item panel too.
    for (eng::Image* tab : MainGridGlows) paintTab(tab, kWhite, kIconGrey);
    if (kBackgroundTabNo < int(MainGridGlows.size()))
        paintTab(MainGridGlows[std::size_t(kBackgroundTabNo)], kBackgroundTab, kWhite);
    AppreciationPlay();
    ++BGcounter;
    // Wraps after nine backgrounds: from 8 the next press shows bg9, and from 9 the count reaches
    // 10 and goes back to bg1.
    if (BGcounter == 10) BGcounter = 1;
    setPicture(Bg, "bag/bg" + std::to_string(BGcounter));
}

// --- closing the wardrobe and the result copy ----------------------------------------------------

void DressUp::DoneMyChar() {
    SoundsPlay();
    show(SemiFinalGrid, false);
    show(MainGrid, false);
    show(Scroller, false);
    show(CoinsPanel, false);
    // Drops any earlier score; in a match NextbtnClicked later stores the coins of the payout in
    // the same field.
    GameManager::Instance().Scoring = 0;
    FalseOtherMainScroller();
}

void DressUp::ShowChar() {
    // Walks down three first children from Congo and tests each level before the next, so a panel
    // built differently ends in the log line and not in a null access.
    eng::Object* frame = Congo && Congo->child(0) && Congo->child(0)->child(0) ? Congo->child(0)->child(0)->child(0)
                                                                               : nullptr;
    if (!MyChar || !frame) {
        eng::Log::line("ShowChar: no character or no frame on the result panel");
        return;
    }
    // One copy on the panel, whatever happened before.
    if (TempChar) TempChar->destroy();
    TempChar = eng::Object::instantiate(*MyChar, frame);
    // Animation is switched off on the copy so that it stands still in the frame, at the scale and
    // position set below.
    if (auto* anim = TempChar->get<eng::Animator>()) anim->setEnabled(false);
    TempChar->localScale = {0.75f, 0.75f, 0};
    TempChar->localPosition = {9, -14, 0};
}
