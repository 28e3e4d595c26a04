/*
 * Drives a controller with nothing wired into it by calling its operations by name, one after
 * another on the same object, so state left by one operation carries into the next. The run ends
 * on DoneBtn, and the closing checks read where the judging then stands.
 */
#include "engine/core/Ops.h"
#include "tests/game/dressup_fixture.h"

namespace {

// Every operation of a controller whose scene wired nothing into it: each step that needs a
// missing object is skipped, and the rest goes on.
TEST_F(DressUpTest, AControllerWithoutSceneObjectsRunsEveryOperation) {
    open("CollegeEvent");
    eng::Object* o = eng::Object::create("Bare");
    auto* d = o->add<DressUp>();
    // Item numbers start at 1, so the argument 1 used below picks "a" from these four lists. The
    // other picture lists stay as a new controller has them.
    d->wardrobeRoom().DressesAssign = d->wardrobeRoom().SkirtsAssign = d->wardrobeRoom().TopAssign =
        d->wardrobeRoom().SkinToneAssign = {"a", "b"};
    // The new controller starts in this frame and then takes the scene's own controller's place as
    // live().
    game.frames(1);
    ASSERT_EQ(DressUp::live(), d);
    const char* ops[] = {
        "DressChange", "SkirtChange", "JeansChange", "TopChange", "TiesChange", "GlassesChange", "JacketChange",
        "HoodieChange", "WingsChange", "HairChange", "NecklaceChange", "BracletChange", "EaringChange",
        "SkinToneChange", "BlushChange", "EyeChange", "LipsStickChange", "CrownChange", "ShoesChange", "BagsChange",
        "SticksChange", "BouqeutChange", "DeleteDress", "DeleteSkirt", "DeleteJeans", "DeleteTop", "DeleteGlasses",
        "DeleteJacket", "DeleteHood", "Deletewig", "DeleteNeclace", "DeleteBraclet", "DeleteEaring", "DeleteSkin",
        "DeleteBlush", "DeleteEyeShade", "DeleteLips", "DeleteCROWN", "DeleteShoes", "DeleteBags", "DeleteSticks",
        "DeleteBpuquet", "MainSelectionButton", "SwitchMaingrid", "AccessoriesBtnClicked", "DressItemBtnClicked",
        "MakeUpItemBtnClicked", "BgChanger", "FalseOtherMainScroller", "SoundsPlay", "TaskPlay", "AppreciationPlay",
        "DoneMyChar", "ShowChar", "DescriptionOpen", "DescriptionCross", "SimpleDescriptionOpen",
        "SimpleDescriptionCross", "OkBtnClickCameraOn", "BackBtnClicked", "RestyleClicked", "OkaybtnOfFailed",
        "ParticlesPlay", "SoundParticlePlayAfterEffect", "CameraZoomingOfchar", "ForPopupShowing", "DoneBtn"};
    for (const char* op : ops) {
        SCOPED_TRACE(op);
        EXPECT_TRUE(eng::OpRegistry::invoke(*d, op, 1));
        game.frames(2);
    }
    // DoneBtn starts a hand-over of 1.2 s of game time, and this wait lets it run out.
    // BackBtnClicked takes a look back, so it has to come before DoneBtn in the list.
    game.wait(2);
    EXPECT_TRUE(d->judgingRoom().SubmitTrue) << "the hand-over went through";
    EXPECT_EQ(d->judgingRoom().judging(), JudgingRoom::Judging::Result);
    EXPECT_TRUE(eng::Log::contains("ShowChar: no character or no frame on the result panel"));
}

}  // namespace
