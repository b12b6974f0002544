/*
 * Fills a type registry with the game's own classes, each under a text name, so that templates can
 * be built from names in data. The work is one flat run of Register calls: the template argument
 * picks the C++ class and the string is the key it goes under. Nothing is created or looked up
 * here, so the registration has to run before the first template that uses these names is built.
 * The template fuzz target shows the order: engine types, game types, screens, then the build.
 */
#include "game/GameTypes.h"

#include "audio/AudioManager.h"
#include "bridge/HandleLogManager.h"
#include "bridge/NativeBridgeManager.h"
#include "game/catalogue/BuildConfig.h"
#include "game/levels/BrainLv1.h"
#include "game/levels/BrainLv13.h"
#include "game/levels/BrainLv16.h"
#include "game/levels/BrainLv17.h"
#include "game/levels/BrainLv21.h"
#include "game/levels/BrainLv22.h"
#include "game/levels/BrainLv24.h"
#include "game/levels/BrainLv26.h"
#include "game/levels/BrainLv29.h"
#include "game/levels/BrainLv30.h"
#include "game/levels/BrainLv34.h"
#include "game/levels/BrainLv37.h"
#include "game/levels/BrainLv38.h"
#include "game/levels/BrainLv10.h"
#include "game/levels/guide/Next.h"
#include "game/levels/guide/GuideAnimation.h"
#include "game/levels/guide/GuideArrow.h"
#include "game/levels/BrainLv39.h"
#include "game/levels/BrainLv058.h"
#include "game/levels/BrainLv40.h"
#include "game/levels/BrainLv41.h"
#include "game/levels/BrainLv44.h"
#include "game/levels/BrainLv45.h"
#include "game/levels/BrainLv46.h"
#include "game/levels/BrainLv48.h"
#include "game/levels/BrainLv55.h"
#include "game/levels/BrainLv59.h"
#include "game/levels/BrainLv60.h"
#include "game/levels/BrainLv61.h"
#include "game/levels/BrainLv62.h"
#include "game/levels/BrainLv19.h"
#include "game/levels/BrainLv23.h"
#include "game/levels/BrainLv27.h"
#include "game/levels/BrainLv57.h"
#include "game/levels/BrainLv7.h"
#include "game/levels/TopLayerPin.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsBindBase.h"
#include "game/obstacles/ObsRigidbodyBase.h"
#include "game/obstacles/PinchScale.h"
#include "game/obstacles/TwistRotate.h"
#include "game/obstacles/ObsPart.h"
#include "game/obstacles/catalogue/guards/Guard.h"
#include "game/obstacles/catalogue/guards/GuardControl.h"
#include "game/obstacles/catalogue/platforms/AnglePlatform.h"
#include "game/obstacles/catalogue/platforms/LargePlatform.h"
#include "game/obstacles/catalogue/platforms/MovePlatform.h"
#include "game/obstacles/catalogue/platforms/TrackCellPlatform.h"
#include "game/obstacles/catalogue/platforms/TrackPlatform.h"
#include "game/obstacles/catalogue/boxes/BrickWall.h"
#include "game/obstacles/catalogue/boxes/BrickWallCell.h"
#include "game/obstacles/catalogue/boxes/CannonObs.h"
#include "game/obstacles/catalogue/boxes/RoundStone.h"
#include "game/obstacles/catalogue/boxes/SplitBricks.h"
#include "game/obstacles/catalogue/boxes/SplitBricksCell.h"
#include "game/obstacles/catalogue/boxes/SplitWoonden.h"
#include "game/obstacles/catalogue/boxes/StoneCell.h"
#include "game/obstacles/catalogue/boxes/Tin.h"
#include "game/obstacles/catalogue/light/AdjustMirror.h"
#include "game/obstacles/catalogue/light/AdjustMirrorCell.h"
#include "game/obstacles/catalogue/light/Headlight.h"
#include "game/obstacles/catalogue/light/Lens.h"
#include "game/obstacles/catalogue/light/LensCell.h"
#include "game/obstacles/catalogue/light/Mirror.h"
#include "game/obstacles/catalogue/light/PhotosensitiveSwitch.h"
#include "game/obstacles/catalogue/light/Shine.h"
#include "game/obstacles/catalogue/light/WoodenMirror.h"
#include "game/obstacles/catalogue/light/MoonObs.h"
#include "game/obstacles/catalogue/light/SunObs.h"
#include "game/obstacles/catalogue/boxes/WoodenBox.h"
#include "game/obstacles/catalogue/danger/DieArea.h"
#include "game/obstacles/catalogue/danger/Spikes.h"
#include "game/obstacles/catalogue/danger/SpikesGroup.h"
#include "game/obstacles/catalogue/danger/WarnArea.h"
#include "game/obstacles/catalogue/doors/Cage.h"
#include "game/obstacles/catalogue/doors/DoorLight.h"
#include "game/obstacles/catalogue/doors/Drawbridge.h"
#include "game/obstacles/catalogue/doors/GameNumberField.h"
#include "game/obstacles/catalogue/doors/KeyDoor.h"
#include "game/obstacles/catalogue/doors/KeyObs.h"
#include "game/obstacles/catalogue/doors/PassDoor.h"
#include "game/obstacles/catalogue/doors/ScanDoor.h"
#include "game/obstacles/catalogue/ground/FloorStyleArt.h"
#include "game/obstacles/catalogue/ground/OneWayPlatform.h"
#include "game/obstacles/catalogue/ground/Platform.h"
#include "game/obstacles/catalogue/ground/Wall.h"
#include "game/obstacles/catalogue/portals/DoorPortal.h"
#include "game/obstacles/catalogue/portals/HolePortal.h"
#include "game/obstacles/catalogue/switches/ButtonSwitch.h"
#include "game/obstacles/catalogue/switches/DJConsole.h"
#include "game/obstacles/catalogue/switches/GameConsole.h"
#include "game/obstacles/catalogue/switches/HandleSwitch.h"
#include "game/obstacles/catalogue/switches/SmallSpeaker.h"
#include "game/obstacles/catalogue/nature/Brazier.h"
#include "game/obstacles/catalogue/nature/Cloud.h"
#include "game/obstacles/catalogue/nature/FanObs.h"
#include "game/obstacles/catalogue/nature/Flowerpot.h"
#include "game/obstacles/catalogue/nature/FlowerpotCell.h"
#include "game/obstacles/catalogue/nature/PottedObs.h"
#include "game/obstacles/catalogue/nature/Torch.h"
#include "game/obstacles/catalogue/nature/WaterPipe.h"
#include "game/obstacles/catalogue/nature/WaterPoor.h"
#include "game/obstacles/catalogue/nature/WateringCan.h"
#include "game/obstacles/catalogue/ufo/UFO.h"
#include "game/obstacles/catalogue/ground/WayPlatform.h"
#include "game/obstacles/catalogue/ground/VariableWayPlatform.h"
#include "game/obstacles/catalogue/ground/FadePlatform.h"
#include "game/obstacles/catalogue/ground/ShakePlatform.h"
#include "game/obstacles/catalogue/piranhas/Piranha.h"
#include "game/obstacles/catalogue/piranhas/PiranhaControl.h"
#include "game/play/GameControl.h"
#include "game/play/PlayerFlagBean.h"
#include "game/play/RescueGame.h"
#include "game/player/BasePlayer.h"
#include "game/player/Cat.h"
#include "game/player/ControlUI.h"
#include "game/player/KeyboardInput.h"
#include "game/player/VirtualJoystick.h"
#include "lang/ResText.h"
#include "ui/guide/GameGuide.h"
#include "ui/home/ChapterItem.h"
#include "ui/home/HomeItem.h"
#include "ui/home/HomeList.h"
#include "ui/home/HomePage.h"
#include "ui/home/PageView.h"
#include "ui/home/SupportUs.h"
#include "ui/hints/GameTipPage.h"
#include "ui/hints/RewardNoticePage.h"
#include "ui/hints/SkipPage.h"
#include "ui/hints/StorePage.h"
#include "ui/ingame/GameMenu.h"
#include "ui/ingame/GamePlot.h"
#include "ui/ingame/GameResultDialog.h"
#include "ui/loading/LoadingPage.h"
#include "ui/main/MainUI.h"
#include "ui/pages/RatePage.h"
#include "ui/pages/ReminderPage.h"
#include "ui/pages/SettingPage.h"

namespace Torvane::Game {

// Adds to the registry it is given and keeps no state of its own, so the caller decides which
// registry is filled and when. A new class needs two edits in this file: its header above, because
// the template argument has to be declared, and a line below. The compiler checks the class but
// not the string, so a mistyped key still builds and shows up only when a template asks for the
// name.
void RegisterGameTypes(Torvane::Engine::TypeRegistry& registry) {
    // Keys leave out the namespace: Manager::AudioManager goes in as plain "AudioManager". All the
    // classes below therefore share one set of names whatever namespace they live in, and two
    // classes with the same short name in different namespaces would compete for one key.
    registry.Register<Manager::AudioManager>("AudioManager");
    registry.Register<Config::BuildConfig>("BuildConfig");
    registry.Register<Manager::HandleLogManager>("HandleLogManager");
    // The same class receives the phone's messages through its static OnReceiveMessage; that call
    // does not go through this registry, while building the class by name does.
    registry.Register<NativeBridge::NativeBridgeManager>("NativeBridgeManager");
    // Classes written without a qualifier are found from inside Torvane::Game. Those from the
    // sibling namespaces, such as HomeUI, Res or Config, need their prefix here, though not in the
    // key.
    registry.Register<GameControl>("GameControl");
    registry.Register<RescueGame>("RescueGame");
    registry.Register<PlayerFlagBean>("PlayerFlagBean");
    registry.Register<BasePlayer>("BasePlayer");
    registry.Register<Cat>("Cat");
    registry.Register<KeyboardInput>("KeyboardInput");
    registry.Register<ControlUI>("ControlUI");
    registry.Register<VirtualJoystick>("VirtualJoystick");
    // HomeUI classes are spread over several runs of this list rather than kept together: this
    // one, the loading and in-game group below, the pages and home group after ResText, and the
    // last four lines. Search the whole function before adding one, so that it is not registered
    // twice.
    registry.Register<HomeUI::MainUI>("MainUI");
    // The BrainLv classes do not follow their numbers and are split too: a run here, BrainLv10 a
    // little further down, a longer run after GuideAnimation, and another after FloorStyleArt. A
    // number absent from this run may well be in a later one; BrainLv17, for example, is near the
    // end.
    registry.Register<BrainLv1>("BrainLv1");
    registry.Register<BrainLv13>("BrainLv13");
    registry.Register<BrainLv16>("BrainLv16");
    registry.Register<BrainLv22>("BrainLv22");
    registry.Register<BrainLv30>("BrainLv30");
    registry.Register<BrainLv34>("BrainLv34");
    registry.Register<BrainLv37>("BrainLv37");
    registry.Register<BrainLv38>("BrainLv38");
    registry.Register<HomeUI::LoadingPage>("LoadingPage");
    registry.Register<HomeUI::GameMenu>("GameMenu");
    registry.Register<HomeUI::GameResultDialog>("GameResultDialog");
    registry.Register<HomeUI::GamePlot>("GamePlot");
    registry.Register<BrainLv10>("BrainLv10");
    // A very general key in the shared set of names. Check it before giving a new class a short
    // name, in the engine's types as well as here, since both are registered in the same registry.
    registry.Register<Next>("Next");
    // Only the component is registered from Res. The language table reader in that namespace is a
    // plain function called directly and needs no key.
    registry.Register<Res::ResText>("ResText");
    registry.Register<HomeUI::SettingPage>("SettingPage");
    registry.Register<HomeUI::RatePage>("RatePage");
    registry.Register<HomeUI::ReminderPage>("ReminderPage");
    registry.Register<HomeUI::GameGuide>("GameGuide");
    registry.Register<HomeUI::HomePage>("HomePage");
    registry.Register<HomeUI::HomeList>("HomeList");
    registry.Register<HomeUI::ChapterItem>("ChapterItem");
    registry.Register<HomeUI::HomeItem>("HomeItem");
    registry.Register<HomeUI::PageView>("PageView");
    registry.Register<HomeUI::SupportUs>("SupportUs");
    registry.Register<GuideArrow>("GuideArrow");
    registry.Register<GuideAnimation>("GuideAnimation");
    registry.Register<BrainLv39>("BrainLv39");
    // The zero is part of the key, as it is part of the class name. "BrainLv58" is a different
    // string and has no entry in this list, so code that composes the key from a level number has
    // to allow for this one.
    registry.Register<BrainLv058>("BrainLv058");
    registry.Register<BrainLv40>("BrainLv40");
    registry.Register<BrainLv41>("BrainLv41");
    registry.Register<BrainLv44>("BrainLv44");
    registry.Register<BrainLv48>("BrainLv48");
    registry.Register<BrainLv55>("BrainLv55");
    registry.Register<BrainLv59>("BrainLv59");
    registry.Register<BrainLv60>("BrainLv60");
    registry.Register<BrainLv61>("BrainLv61");
    registry.Register<BrainLv62>("BrainLv62");
    registry.Register<BrainLv19>("BrainLv19");
    registry.Register<BrainLv23>("BrainLv23");
    registry.Register<BrainLv27>("BrainLv27");
    registry.Register<BrainLv57>("BrainLv57");
    registry.Register<BrainLv7>("BrainLv7");
    registry.Register<TopLayerPin>("TopLayerPin");
    // Each registration covers exactly the class named in its template argument. The classes with
    // Base in their names have keys of their own, and registering them does not bring in the
    // classes derived from them; those need their own lines.
    registry.Register<ObsBase>("ObsBase");
    registry.Register<ObsBindBase>("ObsBindBase");
    registry.Register<ObsRigidbodyBase>("ObsRigidbodyBase");
    registry.Register<PinchScale>("PinchScale");
    registry.Register<TwistRotate>("TwistRotate");
    registry.Register<ButtonSwitch>("ButtonSwitch");
    registry.Register<HandleSwitch>("HandleSwitch");
    registry.Register<GameConsole>("GameConsole");
    registry.Register<DJConsole>("DJConsole");
    registry.Register<SmallSpeaker>("SmallSpeaker");
    registry.Register<DoorPortal>("DoorPortal");
    registry.Register<HolePortal>("HolePortal");
    registry.Register<WarnArea>("WarnArea");
    registry.Register<DieArea>("DieArea");
    registry.Register<Spikes>("Spikes");
    registry.Register<SpikesGroup>("SpikesGroup");
    registry.Register<PassDoor>("PassDoor");
    registry.Register<DoorLight>("DoorLight");
    registry.Register<KeyDoor>("KeyDoor");
    registry.Register<KeyObs>("KeyObs");
    registry.Register<ScanDoor>("ScanDoor");
    registry.Register<Cage>("Cage");
    registry.Register<Drawbridge>("Drawbridge");
    registry.Register<GameNumberField>("GameNumberField");
    // Several keys differ only by a prefix: "Platform", "OneWayPlatform", "WayPlatform" and
    // "VariableWayPlatform" are four separate classes. Swapping two of these strings would still
    // compile, but a template would then get the other class, so compare class and string when
    // editing.
    registry.Register<Platform>("Platform");
    registry.Register<OneWayPlatform>("OneWayPlatform");
    registry.Register<Wall>("Wall");
    registry.Register<ObsPart>("ObsPart");
    registry.Register<WoodenBox>("WoodenBox");
    registry.Register<RoundStone>("RoundStone");
    registry.Register<StoneCell>("StoneCell");
    registry.Register<Tin>("Tin");
    registry.Register<SunObs>("SunObs");
    registry.Register<MoonObs>("MoonObs");
    registry.Register<Shine>("Shine");
    // A class and its Cell counterpart are registered separately, here and for the lens, the brick
    // walls, the split bricks and the flowerpot. Renaming one of a pair leaves the key of the
    // other as it is.
    registry.Register<AdjustMirror>("AdjustMirror");
    registry.Register<AdjustMirrorCell>("AdjustMirrorCell");
    registry.Register<WoodenMirror>("WoodenMirror");
    registry.Register<Mirror>("Mirror");
    registry.Register<Lens>("Lens");
    registry.Register<LensCell>("LensCell");
    registry.Register<Headlight>("Headlight");
    registry.Register<PhotosensitiveSwitch>("PhotosensitiveSwitch");
    registry.Register<BrickWall>("BrickWall");
    registry.Register<BrickWallCell>("BrickWallCell");
    registry.Register<SplitBricks>("SplitBricks");
    registry.Register<SplitBricksCell>("SplitBricksCell");
    // The key repeats the class name letter for letter, and a template has to use this exact
    // spelling. Changing the string alone, or renaming the class together with it, means changing
    // the templates that carry the name as well.
    registry.Register<SplitWoonden>("SplitWoonden");
    registry.Register<CannonObs>("CannonObs");
    registry.Register<Guard>("Guard");
    registry.Register<GuardControl>("GuardControl");
    registry.Register<Piranha>("Piranha");
    registry.Register<PiranhaControl>("PiranhaControl");
    registry.Register<WayPlatform>("WayPlatform");
    registry.Register<VariableWayPlatform>("VariableWayPlatform");
    registry.Register<FadePlatform>("FadePlatform");
    registry.Register<ShakePlatform>("ShakePlatform");
    registry.Register<MovePlatform>("MovePlatform");
    registry.Register<LargePlatform>("LargePlatform");
    registry.Register<TrackPlatform>("TrackPlatform");
    registry.Register<TrackCellPlatform>("TrackCellPlatform");
    registry.Register<AnglePlatform>("AnglePlatform");
    registry.Register<UFO>("UFO");
    registry.Register<FloorStyleArt>("FloorStyleArt");
    // More BrainLv classes, registered just like the earlier runs; their place in the list gives
    // them no different treatment.
    registry.Register<BrainLv17>("BrainLv17");
    registry.Register<BrainLv21>("BrainLv21");
    registry.Register<BrainLv24>("BrainLv24");
    registry.Register<BrainLv26>("BrainLv26");
    registry.Register<BrainLv29>("BrainLv29");
    registry.Register<BrainLv45>("BrainLv45");
    registry.Register<BrainLv46>("BrainLv46");
    registry.Register<Cloud>("Cloud");
    registry.Register<Flowerpot>("Flowerpot");
    registry.Register<FlowerpotCell>("FlowerpotCell");
    registry.Register<PottedObs>("PottedObs");
    registry.Register<Torch>("Torch");
    registry.Register<Brazier>("Brazier");
    registry.Register<FanObs>("FanObs");
    registry.Register<WaterPipe>("WaterPipe");
    // As with SplitWoonden, the spelling here is what the data has to match, so treat it as part
    // of the template format and not as free text.
    registry.Register<WaterPoor>("WaterPoor");
    registry.Register<WateringCan>("WateringCan");
    // These pages get their keys here as classes. HomeUI::RegisterScreens is a separate step,
    // which the template fuzz target runs after this function, so calling one does not replace the
    // other.
    registry.Register<HomeUI::GameTipPage>("GameTipPage");
    registry.Register<HomeUI::SkipPage>("SkipPage");
    registry.Register<HomeUI::StorePage>("StorePage");
    registry.Register<HomeUI::RewardNoticePage>("RewardNoticePage");
}

}  // namespace Torvane::Game
