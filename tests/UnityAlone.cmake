# Files that compile on their own in a batched build (cmake/BuildSpeed.cmake): each has a
# file-local name that another file of its batch also has.
fennigo_compile_alone(
  ar/CaptureTest.cpp
  care/FoodDishesTest.cpp
  care/HumorTest.cpp
  care/PickingChainTest.cpp
  care/ReactionAndAttachmentTest.cpp
  care/StanceAndApproachTest.cpp
  care/TouchCameraTest.cpp
  debug/IconRendererTest.cpp
  debug/VoiceDebuggersTest.cpp
  disc/DiscFoulTest.cpp
  disc/DiscGameMatchTest.cpp
  disc/DiscThrowerTest.cpp
  engine/AnimatorStateMachineTest.cpp
  engine/AnimatorTest.cpp
  pet/StanceDispatchTest.cpp
  progress/ScreenSettingsTest.cpp
  room/MainMenuTest.cpp
  room/OrbitCameraTest.cpp
  room/PetInfoCardsTest.cpp
  room/RoomCameraTest.cpp
  room/RoomCommandTest.cpp
  room/RoomCommonContentTest.cpp
  room/RoomFlowTest.cpp
  room/RoomFurnishingTest.cpp
  room/RoomTargetAnimalTest.cpp
  room/SmallInteriorEditorTest.cpp
  room/ThemeChangeTest.cpp
  room/ThrowToyPlayTest.cpp
  room/ViewModeTest.cpp
  shop/ShopListsTest.cpp
  shop/ShopsTest.cpp
  transfer/ScreensTest.cpp
  userdata/LotteryReleaseTest.cpp
  userdata/RewardTest.cpp
  userdata/UserDataFacadeTest.cpp
  walk/WalkScreenTest.cpp
  walk/WalkSteeringWalkTest.cpp
)

# The heaviest files (a minute or more each under the sanitizers) compile beside the batches: in
# one batch together they would be the last thing the build waits for.
fennigo_compile_alone(
  content/RowColumnsTest.cpp
  content/ContentSetTest.cpp
)
