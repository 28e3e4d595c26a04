#pragma once
// The controller of every dress-up scene: the wardrobe (categories, item changes, outfit flags,
// tabs, backgrounds), the scene's flow (task panel, finishing, navigation), the presentation
// around the judged look, the single-player scoring and the result panels.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/media/Animator.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class DressUp : public eng::Behaviour {
    FS_BEHAVIOUR(DressUp)
public:
    static DressUp* instance;
    // The controller of the current scene, or nullptr (never one of a scene gone).
    static DressUp* live();

    // Calls into subsystems that later builds plug in; each is optional.
    struct Hooks {
        std::function<void(DressUp&)> interstitialPacing;  // end of every tab opening
        std::function<void(DressUp&)> sceneStarted;        // after the scene start, before the task panel
        std::function<void(DressUp&)> multiTaskClosed;     // multiplayer: the countdown and the opponent's clock start
    };
    static Hooks& hooks();

    // --- Character layers -----------------------------------------------------------------
    eng::Object *Char = nullptr, *RightHand = nullptr, *LeftHand = nullptr, *Dress = nullptr, *Skirt = nullptr,
                *JeansShort = nullptr, *Top = nullptr, *Jacket = nullptr, *Hoodie = nullptr, *OldHair = nullptr,
                *HairNew = nullptr, *Necklace = nullptr, *Braclet = nullptr, *Earings = nullptr, *Crown = nullptr,
                *Shoes = nullptr, *Bag = nullptr, *Sticks = nullptr, *Bouquet = nullptr, *Glasses = nullptr,
                *Blush = nullptr, *eyeShade = nullptr, *Lips = nullptr, *Bg = nullptr;

    // --- Item pictures: item n shows entry n − 1 ----------------------------------------------
    using Pictures = std::vector<std::string>;
    Pictures DressesAssign, SkirtsAssign, JeansAssign, TopAssign, JacktAssign, HoodieAssign, HairsAssign, NeclaceAssign,
        BracletAssign, EaringAssign, SkinToneAssign, BlushAssign, EyeshadeAssign, LipsAssign, CrownAssign, ShoesAssign,
        BagsAssign, SticksAssign, GlassesAssign;
    std::string DefaultEye, DefaultLips;
    // Where bouquet pictures are looked up when "Flower_basket/<n>" is not among the pictures.
    Pictures BouquetPictures;

    // --- Item highlights: the selected-state image of each item button -----------------------
    using Glows = std::vector<eng::Image*>;
    Glows DressGlow, SkirtGlow, JeansShortGlow, TopGlow, JacktGlow, HoodieGlow, HairsGlow, NecklaceGlow, BracletGlow,
        EaringsGlow, SkinToneGlow, BlushGlow, EyeShadeGlow, LipsGlow, CrownGlow, ShoesGlow, BagsGlow, SticksGlow,
        GlassesGlow;

    // --- Outfit flags: an item of the category was chosen and not deleted since ---------------
    bool DressTrue = false, Skirttrue = false, JeansCheck = false, Toptrue = false, GlassesCheck = false,
         JacketCheck = false, HoodCheck = false, WingsCheck = false, Wigcheck = false, NeclaceCheck = false,
         BracletCheck = false, EaringCheck = false, SkinCheck = false, BlushCheck = false, EyeShadecheck = false,
         LipsCheck = false, CrownCheck = false, ShoesCheck = false, BagCheck = false, StickCheck = false;

    // --- Tab bar -------------------------------------------------------------------------------
    std::vector<eng::Image*> MainGridGlows;   // by tab number; gaps are nullptr
    std::vector<eng::Object*> AllSubScrollers;  // item panel of each tab, same index
    eng::Object *Scroller = nullptr, *DressItem = nullptr, *MakeUpItems = nullptr, *AccessoriesItem = nullptr;
    eng::Object* character = nullptr;
    int SwitchCount = 0;
    bool DressGridCheck = true;
    int BGcounter = 0;

    // --- Sounds --------------------------------------------------------------------------------
    std::vector<eng::AudioSource*> SoundsArray, TaskArray, Appreciation;

    // --- Result copy ---------------------------------------------------------------------------
    eng::Object *MyChar = nullptr, *TempChar = nullptr, *Congo = nullptr;

    // --- Scene flow ----------------------------------------------------------------------------
    eng::Object *DescriptionPanel = nullptr, *SimpleDescription = nullptr, *MainGrid = nullptr, *CoinsPanel = nullptr,
                *Homebtn = nullptr, *SemiFinalGrid = nullptr, *PanelForImage = nullptr,
                *WantToSubmitPanelBeforeTime = nullptr, *MainCharacter = nullptr, *Flying = nullptr,
                *FailedPanel = nullptr, *SubmittingPanel = nullptr;
    eng::Text *CoinsAre = nullptr, *MyId = nullptr;
    std::vector<std::string> MyId_Array;
    eng::AudioSource *SelectionMusic = nullptr, *GameMusic = nullptr, *ConfettiSound = nullptr;
    // The scene's own event number, for a scene opened without an event chosen first (a script,
    // a test, a direct load); the chosen EventNo of GameManager wins.
    int EventNumber = 0;
    int gameplaycount = 0;
    bool DesrcriptionTrue = true;
    bool TimeStart = false;
    bool Undressed = true, GamePlay = true, SubmitTrue = false, Winner = false, winingtrue = false,
         AlreadyGetTime = false;

    // --- Presentation --------------------------------------------------------------------------
    std::vector<eng::ParticleSystem*> TaskParticles;
    eng::ParticleSystem* confettiParticle = nullptr;

    // --- Scoring and results -------------------------------------------------------------------
    int countscoring = 0;
    int Score1 = 0;
    int StyleScore = 0;
    int MyStyleScoreValue = 0;
    std::string Tag;
    eng::Text *Score1Text = nullptr, *StyleScoreTxt = nullptr, *EarningCoins = nullptr;

    void remapRefs(const eng::RefMap& m) override;

    // Wardrobe: changes take the item number from 1, deletes take nothing.
    void DressChange(int num);
    void SkirtChange(int num);
    void JeansChange(int num);
    void TopChange(int num);
    void TiesChange(int num);
    void GlassesChange(int num);
    void JacketChange(int num);
    void HoodieChange(int num);
    void WingsChange(int num);
    void HairChange(int num);
    void NecklaceChange(int num);
    void BracletChange(int num);
    void EaringChange(int num);
    void SkinToneChange(int num);
    void BlushChange(int num);
    void EyeChange(int num);
    void LipsStickChange(int num);
    void CrownChange(int num);
    void ShoesChange(int num);
    void BagsChange(int num);
    void SticksChange(int num);
    void BouqeutChange(int num);

    void DeleteDress();
    void DeleteSkirt();
    void DeleteJeans();
    void DeleteTop();
    void DeleteGlasses();
    void DeleteJacket();
    void DeleteHood();
    void Deletewig();
    void DeleteNeclace();
    void DeleteBraclet();
    void DeleteEaring();
    void DeleteSkin();
    void DeleteBlush();
    void DeleteEyeShade();
    void DeleteLips();
    void DeleteCROWN();
    void DeleteShoes();
    void DeleteBags();
    void DeleteSticks();
    void DeleteBpuquet();

    void MainSelectionButton(int num);
    void SwitchMaingrid();
    void AccessoriesBtnClicked();
    void DressItemBtnClicked();
    void MakeUpItemBtnClicked();
    void BgChanger();
    void FalseOtherMainScroller();

    void SoundsPlay();
    void TaskPlay();
    void AppreciationPlay();
    void DoneMyChar();
    void ShowChar();

    // Scene flow.
    void DescriptionOpen();
    void DescriptionCross();
    void SimpleDescriptionOpen();
    void SimpleDescriptionCross();
    void OkBtnClickCameraOn();
    void BackBtnClicked();
    void DoneBtn();
    void RestyleClicked();
    void OkaybtnOfFailed();

    // Navigation.
    void Home();
    void HomeForAds();
    void Next();
    void NextForAds();
    void NextSelection();
    void NextSelectionForAds();
    void GoMultiAds();
    void GoToMultiEventsSelection();
    void MainSelectionGo();
    void MainSelectionGoForAds();

    // Presentation.
    void ParticlesPlay();
    void SoundParticlePlayAfterEffect();
    void CameraZoomingOfchar();

    // Judging and results.
    void ScoringBoardOn();
    eng::Routine Scoring();
    void StyleScoreAddSave();
    void CongratesPanelOn();
    void FailedPanelOn();
    void ForPopupShowing();

    // The wardrobe's clear-highlight operations.
    void FalseOtherDress();
    void FalseOtherSkirt();
    void FalseOtherJeans();
    void FalseOtherTop();
    void FalseOtherGlasses();
    void FalseOtherJacket();
    void FalseOtherHood();
    void FalseOtherHair();
    void FalseOtherNeclace();
    void FalseOtherBraclet();
    void FalseOtherEarings();
    void FalseOtherSkin();
    void FalseOtherBlush();
    void FalseOthereye();
    void FalseOtherLips();
    void FalseOtherCrown();
    void FalseOthershoes();
    void FalseOtherBags();
    void FalseOtherStickes();

    bool IsMulti() const;
    // Where the hand-in stands: dressing, Done pressed (hand-over pending), being judged,
    // result shown. Guards against a look being judged or paid twice.
    enum class Judging { Dressing, HandOver, Scoring, Result };
    Judging judging() const { return judging_; }

    static constexpr float kCardScale = 0.95f;
    static constexpr float kCardTime = 0.6f;
    static constexpr float kTaskShowTime = 1.5f;
    static constexpr float kHandOverDelay = 1.2f;
    static constexpr float kZoomDelay = 0.3f;
    static constexpr float kPanelDelay = 0.01f;
    static constexpr int kCoinDraws = 20;

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    const std::string& sceneName() const;
    bool sceneIs(const char* name) const;  // that scene or its "Multi-" twin
    // A layer picture: entry num − 1 of `pics`, or false (with a log line) when there is none.
    bool pick(const char* op, const Pictures& pics, int num, std::string& out) const;
    void setPicture(eng::Object* layer, const std::string& picture);
    static void show(eng::Object* o, bool on);
    static void clearGlows(const Glows& glows);
    static void selectGlow(const Glows& glows, int num);
    void playAnim(eng::Object* o, const char* state);
    void happyReaction();
    void playRandom(const std::vector<eng::AudioSource*>& sounds, int upTo);
    void load(const char* scene);
    void openTab();  // tab 0 or 7, by DressGridCheck
    void shrinkAchievementsButton(eng::Vec3 to);
    void growCard(eng::Object* panel, std::function<void()> then);
    void shrinkCard(eng::Object* panel, std::function<void()> then);
    void scaleCard(eng::Object* panel, float to, std::function<void()> then);
    void showTaskPictures();

    Judging judging_ = Judging::Dressing;
    bool payoutDue_ = false;
    static std::weak_ptr<eng::LifeToken> instanceLife_;

    // Multiplayer (versus panel, clocks, hand-in, verdict) ------------------------------------
    // Kept in game/dressup/DressUpMulti*.cpp; the scenes are wired in content/dressup/Multi*.
public:
    // The player's clock: 01:60 down to 00:00, then minute −1 (122 seconds in all).
    int minute = 1, second = 60;
    bool mb = true;  // the end of the match clock has not been handled yet
    eng::Text *Min = nullptr, *sec = nullptr, *WaitMin = nullptr, *WaitSec = nullptr;
    eng::Object *TimesUpPanel = nullptr, *PanelForWait = nullptr, *TimerObj = nullptr;
    // The opponent search.
    int iconchangcounter = 0;
    eng::Text* Id = nullptr;
    std::vector<std::string> Id_Array;
    eng::Image *countryIcon = nullptr, *Icon = nullptr, *OtherBackbgImage = nullptr;
    Pictures CountryIcon_Array, Icons_Array, OtherBackbg, Icon_ArrayRound, MyProfilePhotos, MyIcon_ArrayRound;
    eng::Object *Connecting = nullptr, *Startbtn = nullptr;
    int valurofrr = 0;
    // The opponent's clock and icons.
    int oppotime = 0, oppoMin = 0;
    bool Othercheck = false;
    eng::Object *SceneOtherIcon = nullptr, *SceneFlagIcon = nullptr, *LoadingAnim = nullptr, *WaitLoading = nullptr,
                *WaitTick = nullptr;
    eng::Image *MyPhoto = nullptr, *MyDefaultPhoto = nullptr;
    // The opponent's outfit, by slot.
    eng::Object *OtherCharacter = nullptr, *OtherDress = nullptr, *OtherTights = nullptr, *OtherWings = nullptr,
                *OtherShoes = nullptr, *OtherJacket = nullptr, *OtherScarf = nullptr, *OtherGlasses = nullptr,
                *OtherNeclace = nullptr, *OtherEarings = nullptr, *OtherBraclet = nullptr, *OtherBag = nullptr,
                *OtherCrown = nullptr, *OtherBouquet = nullptr, *OtherSkinTone = nullptr, *OtherBlushOn = nullptr,
                *OtherEyeShade = nullptr, *OtherLips = nullptr, *OtherWigs = nullptr, *OtherRightHand = nullptr,
                *OtherLeftHand = nullptr, *OtherSkirt = nullptr, *OtherHood = nullptr;
    // Hand-in and verdict.
    int OtherStyleScoreValue = 0;
    eng::Text *MyScore = nullptr, *OtherScore = nullptr;
    eng::Image *MyBar = nullptr, *OtherBar = nullptr, *OtherIcon = nullptr, *MyIcon = nullptr;
    eng::Object *UndressedPanel = nullptr, *WaitOtherIcon = nullptr, *WaitOtherFlag = nullptr,
                *FailedPanelOfMulti = nullptr, *NextbtnMultiEvent = nullptr, *YouWinningImg = nullptr,
                *OtherWinnerImg = nullptr;
    eng::AudioSource* CompletionSound = nullptr;

    static constexpr int kExtraTimeCost = 300;
    static constexpr int kExtraSeconds = 20;
    static constexpr float kSearchStep = 0.1f;
    static constexpr float kWinnerPictureDelay = 1.22f;

    void CallIconCouroutin();
    void SetIconImageForScene();
    void TimeMechanismOfOpponent();
    void GetMoreTimes();
    void GetTimeByVideo();
    void Submitbtnclick();
    void SubmitPanelActive();
    void SubmittedPanelFunction();
    void ScoringChecking();
    void WinningCheck();
    void WinnnigImageTrue();
    void StyleScoreAddSaveOfMultiPlayer();
    void OtherCharacterGettingReady();
    void ShowCharForMultiEvents();
    void NextbtnClicked();

    // The countdown started by the closing of the task panel.
    void StartMatchClock();
    // The per-frame checks of a match (run by MultiMatchFrame on the controller's object).
    void MatchFrame();
    // The dressed check of the hand-in, by the exact scene name.
    bool LookIsDressed() const;
    // Verdicts given in this scene: exactly one once the look is judged.
    int verdicts() const { return verdicts_; }

private:
    eng::Routine IconCoroutine();
    eng::Routine TimeCounter();
    eng::Routine ExtraTimeCounter();
    eng::Routine TimeOfOpponent();
    void stopMatchWork();
    void extraTime();
    void refuseUndressed(bool hideVerdictScreen);
    bool timeLeft() const { return minute >= 0 && second > 0; }
    int verdicts_ = 0;
    bool matchPaid_ = false;
};
