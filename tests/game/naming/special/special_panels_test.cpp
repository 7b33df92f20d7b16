/*
 * Drives the answer panels of a DLC level through UI events and checks what their slots show,
 * which string reaches the save and when that string counts as right. An answer is a row of
 * two-character fields, one for each slot, with -1 for an empty slot. A panel reads the string
 * when it opens and stores it again when a choice changes it. The first fixture sets up the save,
 * language file, level and slot templates that a panel needs before it is activated. The second
 * puts three chain panels behind tabs and checks the switching and the count of right answers.
 */
#include "engine/ui/button.h"
#include "engine/ui/frame.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/events.h"
#include "game/framework/game_mgr.h"
#include "game/framework/localization/localization_manager.h"
#include "game/input/handlers/input_speical_answer.h"
#include "game/naming/names/interact_drag_controller.h"
#include "game/naming/register.h"
#include "game/naming/special/answer_key_string.h"
#include "game/naming/special/name_frame_ui.h"
#include "game/naming/special/sp_answer_panels.h"
#include "game/naming/special/special_answer_panel_controller.h"
#include "game/world/actors/actor.h"
#include "support/game_cast.h"
#include "support/game_save_fixture.h"

namespace game {
namespace {

using namespace testing_support;

// The keys in the language file below carry this number, as in CorrectKey_DLC7_101, so the two
// have to change together.
constexpr std::uint32_t kSet = 7;

/// A DLC level of a few actors, with a save, a bus, expected answers and a slot to copy.
class SpecialPanelTest : public SaveTest {
 protected:
  SpecialPanelTest() {
    // Spawn finds components by their type name, so the types are registered before the JSON below
    // is read.
    RegisterNamingTypes(world.types);
    world.types.Add<LocalizationManager>();
    WriteContent("Resources/Language/English.xml", R"(<language id="1" lang="English">
      <text key="CorrectKey_DLC7_101">0100-102</text>
      <text key="CorrectKey_DLC7_102">0402</text>
      <text key="CorrectKey_DLC7_102EX">0204</text>
      <text key="CorrectKey_DLC7_103"/>
      <text key="Alias_DLC7_101">the Pilot</text>
      <text key="Alias_DLC7_102">the Cook</text>
      <text key="Actor_DLC7_101">Ada</text>
      <text key="Actor_DLC7_102">Bram</text>
      <text key="Special_DLC7_101">brought the lamp</text>
      <text key="Special_DLC7_102">lit the lamp</text>
      <text key="Special_DLC7_103">hid the lamp</text>
    </language>)");
    Spawn(R"({"name": "Localization", "components": [
        {"type": "LocalizationManager", "currentLanguageID": 1, "languageFiles": ["Language/English.xml"]}]})");
    engine::CreateObject("EventManager").Add<EventManager>();
    StartSave();
    PlayDlc(kSet);
    LocalizationManager::Instance()->currentLanguageID = 1;
    engine::SceneObject& manager = engine::CreateObject("GameMgr");
    // The object stays inactive until DlcVersionTag is set, so that the level already belongs to
    // the set when it is activated.
    manager.SetActive(false);
    level = &manager.Add<GameMgr>();
    level->DlcVersionTag = kSet;
    manager.SetActive(true);
    slot_template = &engine::CreateObject("Slots");
    // The templates hang under an inactive parent, so they do not act as slots themselves. The
    // slot has to be created before the other children, because Open and Build fetch it as
    // Child(0).
    slot_template->SetActive(false);
    engine::SceneObject& slot = engine::CreateObject("NameFrame", slot_template);
    slot.Add<engine::Frame>().SetSize({200, 60});
    NameFrameUI& frame = slot.Add<NameFrameUI>();
    engine::SceneObject& name = engine::CreateObject("Name", &slot);
    frame.NameText = &name.Add<engine::Text>();
    engine::SceneObject& clear = engine::CreateObject("ClearBtn", &slot);
    clear.Add<engine::Frame>();
    frame.ClearBtn = &clear.Add<engine::Button>();
    connect_template = &engine::CreateObject("And", slot_template);
    connect_template->Add<engine::Frame>();
    // Four actors give the pair panel two full rows. A test that needs another number calls
    // SetActors again before Open, since the slots are built at opening.
    SetActors(4);
  }

  void SetActors(int count) { SetCast(*level, count, false); }

  /// A panel of that kind for question `question`, built and read as when its tab first opens.
  template <class Panel>
  Panel& Open(int question = 0, int max_count = 4) {
    engine::SceneObject& object = engine::CreateObject("AnswerPanel");
    // The panel is built on activation, so its templates, limit and question index all have to be
    // in place before that.
    object.SetActive(false);
    object.Add<engine::Frame>().SetSize({800, 600});
    Panel& panel = object.Add<Panel>();
    panel.NameFramePrefab = slot_template->Child(0);
    // Only the fixed-slot panels have a connecting text and only the chains have a limit; for
    // another kind of panel max_count has no effect.
    if constexpr (std::is_base_of_v<FixedSlotPanel, Panel>) panel.ConnectTextPrefab = connect_template;
    if constexpr (std::is_base_of_v<ChainPanel, Panel>) panel.MaxCount = max_count;
    panel.SetQuestionIndex(question);
    object.SetActive(true);
    RunFrames();
    return panel;
  }

  static std::vector<int> Keys(const SpecialPanel& panel) {
    std::vector<int> keys;
    // A missing frame is listed as -100, which no test expects, so it cannot pass for an empty
    // slot at -1.
    for (const NameFrameUI* frame : panel.FrameList) keys.push_back(frame ? frame->CurrentKeyIndex : -100);
    return keys;
  }

  static void Choose(int question, int slot_index, int key) {
    // Choosing takes two events in this order: the first tells which slot waits for a name, the
    // second carries only the key and goes to the waiting slot.
    Dispatch(UIEvent(UIEvent::EVENT_ID_UI_CLICK_ANSWER_ITEM, question, slot_index));
    Dispatch(UIEvent(UIEvent::EVENT_ID_UI_CHOOSE_NAME, key));
  }

  // Keeps a slot that has no value apart from one that holds an empty string.
  std::string Stored(SpecialAnswerSlot slot) const { return ReadSpecialAnswer(slot).value_or("<absent>"); }

  GameMgr* level = nullptr;
  engine::SceneObject* slot_template = nullptr;
  engine::SceneObject* connect_template = nullptr;
};

TEST(AnswerKeyStringTest, EmptySlotsAreMinusOneAndDropOutOfTheNoEmptyForm) {
  // The fields have a fixed width and no separator: this string reads as 03, -1 and 12, and
  // dropping the middle one leaves 0312.
  EXPECT_EQ(GetNoEmptyAnswer("03-112"), "0312");
  EXPECT_EQ(GetNoEmptyAnswer("-1-1"), "");
  EXPECT_EQ(GetNoEmptyAnswer(""), "");
  EXPECT_EQ(AnswerKeyFieldCount("03-11"), 2) << "a trailing odd character is no field";
  EXPECT_EQ(ParseAnswerKeyField("07"), 7);
  EXPECT_EQ(ParseAnswerKeyField("-1"), -1);
  // Both characters have to form one number. Otherwise there is no value at all, which differs
  // from -1, the value of an empty slot.
  EXPECT_EQ(ParseAnswerKeyField("x1"), std::nullopt);
  EXPECT_EQ(ParseAnswerKeyField("1-"), std::nullopt);
}

TEST_F(SpecialPanelTest, AChainStoresEveryChoiceAtOnceAndAnEmptySlotAsMinusOne) {
  auto& chain = Open<SpAnswerPanelDLC3>();
  EXPECT_EQ(Keys(chain), std::vector<int>{-1}) << "a never answered chain shows one empty slot";
  EXPECT_EQ(Logged("New DLC3 SaveDataString"), 1);
  // The event names the slot whose add button was pressed. The chain grows from one slot to two,
  // then to three.
  Dispatch(UIEvent(UIEvent::EVENT_ID_UI_ADD_NAME_FRAME, 0, 0));
  Dispatch(UIEvent(UIEvent::EVENT_ID_UI_ADD_NAME_FRAME, 0, 1));
  // Slots 0 and 2 get keys and slot 1 stays empty, so the stored fields are 03, -1 and 12.
  Choose(0, 0, 3);
  Choose(0, 2, 12);
  EXPECT_EQ(Stored(SpecialAnswerSlot::FreeDlc_Answer3), "03-112");
  EXPECT_EQ(Logged("DLC3 WriteSaveData: 03-112"), 1);

  // The other question's events and an unknown slot change nothing.
  Dispatch(UIEvent(UIEvent::EVENT_ID_UI_DELETE_NAME_FRAME, 1, 0));
  Dispatch(UIEvent(UIEvent::EVENT_ID_UI_DELETE_NAME_FRAME, 0, 7));
  EXPECT_EQ(Keys(chain), (std::vector<int>{3, -1, 12}));

  // Deleting the slot that waits for a name leaves the chooser nothing to fill.
  Dispatch(UIEvent(UIEvent::EVENT_ID_UI_CLICK_ANSWER_ITEM, 0, 1));
  Dispatch(UIEvent(UIEvent::EVENT_ID_UI_DELETE_NAME_FRAME, 0, 1));
  Dispatch(UIEvent(UIEvent::EVENT_ID_UI_CHOOSE_NAME, 2));
  // The frames let the layout run after the deletion; the new slot numbers checked below come from
  // it.
  RunFrames();
  EXPECT_EQ(Keys(chain), (std::vector<int>{3, 12}));
  EXPECT_EQ(Stored(SpecialAnswerSlot::FreeDlc_Answer3), "0312");
  EXPECT_EQ(chain.FrameList[1]->Index, 1) << "the layout numbers the slots again";
}

TEST_F(SpecialPanelTest, AChainSlotOffersAddAndDeleteOnlyWithinTheChainsLimits) {
  // With a limit of two, a chain of one slot is at its minimum and a chain of two is full, so two
  // counts reach both ends.
  auto& chain = Open<SpAnswerPanelDLC2>(0, 2);
  NameFrameUI& slot = *chain.FrameList[0];
  engine::SceneObject& lit = engine::CreateObject("Lit", &slot.object());
  engine::SceneObject& add = engine::CreateObject("Add", &slot.object());
  engine::SceneObject& remove = engine::CreateObject("Delete", &slot.object());
  // The fixture's slot template has no highlight and no add or delete button, so they are attached
  // to the built slot here.
  slot.SelectedBKG = &lit;
  slot.AddBtn = &add.Add<engine::Button>();
  slot.DeleteBtn = &remove.Add<engine::Button>();
  const std::tuple<int, bool, bool, bool> cases[] = {
      // slots in the chain, lit, add shows, delete shows
      {1, true, true, false},
      {2, true, false, true},
      {2, false, false, false},
  };
  // The last slot left can never be deleted and a full chain cannot grow. A slot that is not
  // hovered shows neither button, whatever the count.
  for (const auto& [count, hovered, adds, deletes] : cases) {
    slot.SetCurrentCount(count);
    slot.SetHovered(hovered);
    EXPECT_EQ(add.IsActiveSelf(), adds) << count << hovered;
    EXPECT_EQ(remove.IsActiveSelf(), deletes) << count << hovered;
  }
}

TEST_F(SpecialPanelTest, OnlyALeftClickPressedOnTheSlotItselfAsksForAName) {
  SetActors(3);
  auto& rows = Open<SpAnswerPanelDLC4>();
  NameFrameUI& answer = *rows.FrameList[0];
  // The caption is built as the panel's first child, to the left of the first answer slot. It is a
  // NameFrameUI as well, which is why the type is checked before it is used.
  NameFrameUI* caption = rows.object().Child(0)->Get<NameFrameUI>();
  ASSERT_EQ(caption->GetType(), ENameFrameType::eNameFrameType_Label);
  const auto click = [](NameFrameUI& slot, engine::MouseButton button, engine::SceneObject* pressed) {
    engine::PointerEvent event;
    event.button = button;
    event.pressed = pressed;
    slot.Click(event);
  };
  // Three clicks that must lock nothing: the wrong button, a press that began on another slot, and
  // a proper click on a caption, which takes no answer.
  click(answer, engine::MouseButton::Right, &answer.object());
  click(answer, engine::MouseButton::Left, &caption->object());
  click(*caption, engine::MouseButton::Left, &caption->object());
  EXPECT_FALSE(rows.CurrentLockFrame);
  click(answer, engine::MouseButton::Left, &answer.object());
  // The lock marks the slot that waits for the chooser, so the next chosen name would go here.
  EXPECT_EQ(rows.CurrentLockFrame.Get(), &answer);
  EXPECT_TRUE(answer.Selected);
  // A press on the slot's name, which the pointer hits first, is taken by the slot, or no click would count.
  EXPECT_EQ(engine::FindHandler(&answer.NameText->object(), engine::UiEvent::Down), &answer.object());
}

TEST_F(SpecialPanelTest, AChainGrowsToItsStoredStringAndRefusesOneTooLong) {
  const std::pair<std::string, std::vector<int>> cases[] = {
      {"0507", {5, 7}},  {"05-1", {5, -1}},
      {"0", {-1}},                              // too short for a field: the chain keeps one slot to answer in
      {"x107", {-1, 7}}, {"0102030405", {-1}},  // more than four fields
  };
  // Open allows four slots by default. Five fields are refused as a whole rather than cut to four,
  // while a field that does not parse empties only its own slot: x107 gives -1 and then 7.
  for (const auto& [stored, keys] : cases) {
    save->UpdateFreeDlcAnswer2(stored);
    auto& chain = Open<SpAnswerPanelDLC2>();
    EXPECT_EQ(Keys(chain), keys) << stored;
    EXPECT_EQ(ReadSpecialAnswer(SpecialAnswerSlot::FreeDlc_Answer2), stored) << "reading changes nothing";
    // Removes the panel at once, so that each stored string is read by a single fresh chain.
    engine::DestroyNow(&chain.object());
  }
  EXPECT_EQ(Logged("SaveDataString length not Match!"), 1);
  EXPECT_EQ(Logged("SaveDataString Parse int string fail:x1"), 1);
}

TEST_F(SpecialPanelTest, TheSecondChainAcceptsEitherExpectedAnswer) {
  auto& chain = Open<SpAnswerPanelDLC2>(1);
  // Question 1 looks up the texts ending in 102 and expects 0402 or, from the EX text, 0204. Empty
  // slots are dropped before comparing, so 04-102 matches the first. A string of empty slots
  // reduces to nothing and matches neither.
  for (const auto& [stored, correct] : std::initializer_list<std::pair<std::string, bool>>{
           {"04-102", true}, {"0204", true}, {"0402-1", true}, {"", false}, {"-1-1", false}, {"0400", false}}) {
    // The string changes while the panel is open, and the verdict follows what is stored, not what
    // the slots were built from.
    save->UpdateFreeDlcAnswer2(stored);
    EXPECT_EQ(chain.IsAnswerCorrect(), correct) << stored;
  }
  EXPECT_EQ(chain.GetCorrectKeyStringEX(), "0204");
}

TEST_F(SpecialPanelTest, TheFifthChainKeepsItsStoredLengthWhateverIsChosen) {
  // Two fields, 01 and -1, give two slots, and that number stays fixed for this kind of chain.
  save->UpdateSecondDlcAnswer3("01-1");
  auto& chain = Open<SpAnswerPanelDLC5>();
  ASSERT_EQ(chain.FrameList.size(), 2u);
  EXPECT_EQ(chain.FrameList[1]->GetType(), ENameFrameType::eNameFrameType_Alias);
  // Key 1 shows the alias stored under 102: the text number is the key plus 101.
  EXPECT_EQ(chain.FrameList[0]->NameText->GetText(), "the Cook");
  // This chain takes no new slot, as the two keys checked below show.
  Dispatch(UIEvent(UIEvent::EVENT_ID_UI_ADD_NAME_FRAME, 0, 0));
  Choose(0, 1, 1);
  EXPECT_EQ(Keys(chain), (std::vector<int>{1, 1})) << "a chain may repeat a key";
  EXPECT_EQ(Stored(SpecialAnswerSlot::SecondDlc_Answer3), "0101");
}

TEST_F(SpecialPanelTest, AFixedPanelMovesAKeyFromSlotToSlotAndKeepsItAfterARelaunch) {
  auto& pairs = Open<SpAnswerPanelDLC1>();
  ASSERT_EQ(pairs.FrameList.size(), 4u);
  EXPECT_EQ(pairs.ConnectTextGoList.size(), 2u) << "one connecting text a row";
  // Key 2 goes to slot 0 and then to slot 3. A fixed panel holds a key once, so the second choice
  // empties slot 0.
  Choose(0, 0, 2);
  Choose(0, 3, 2);
  EXPECT_EQ(Keys(pairs), (std::vector<int>{-1, -1, -1, 2}));
  EXPECT_EQ(Stored(SpecialAnswerSlot::FreeDlc_Answer1), "-1-1-102");
  EXPECT_EQ(pairs.FrameList[3]->NameText->GetText(), level->NameUIList[2]->GetName());
  // Clearing a slot stores the string straight away, without a further event.
  pairs.FrameList[3]->OnClickClearBtn();
  EXPECT_EQ(Stored(SpecialAnswerSlot::FreeDlc_Answer1), "-1-1-1-1");
  Choose(0, 1, 0);

  // Starting the save again drops the manager's record, so key 0 in slot 1 has to come back from
  // what was written.
  StopSave();
  StartSave();
  engine::DestroyNow(&pairs.object());
  EXPECT_EQ(Keys(Open<SpAnswerPanelDLC1>()), (std::vector<int>{-1, 0, -1, -1}));
}

TEST_F(SpecialPanelTest, AFixedPanelShowsEmptySlotsForAStringOfTheWrongLength) {
  // Two fields do not fit four slots. None of them is used, so keys 1 and 2 do not appear in the
  // first two slots.
  save->UpdateFreeDlcAnswer1("0102");
  EXPECT_EQ(Keys(Open<SpAnswerPanelDLC1>()), (std::vector<int>{-1, -1, -1, -1}));
  EXPECT_EQ(Logged("SaveDataString length not Match!"), 1);
}

TEST_F(SpecialPanelTest, RowsWithoutTheirConnectingTextAreStillBuilt) {
  engine::SceneObject* connect = connect_template;
  // Open hands this pointer to the panel as its ConnectTextPrefab, so both panels below are built
  // without one.
  connect_template = nullptr;
  SetActors(3);
  const auto& pairs = Open<SpAnswerPanelDLC1>();
  const auto& rows = Open<SpAnswerPanelDLC4>();
  EXPECT_EQ(pairs.FrameList.size(), 3u);
  EXPECT_EQ(rows.FrameList.size(), 3u);
  EXPECT_TRUE(pairs.ConnectTextGoList.empty());
  // Two messages for the two panels, fewer than the rows they build.
  EXPECT_EQ(Logged("has no connecting text"), 2);
  connect_template = connect;
}

TEST_F(SpecialPanelTest, PairsMatchInAnyRowOrderButNotSwappedWithinARow) {
  const SpAnswerPanelDLC1& pairs = Open<SpAnswerPanelDLC1>();
  // The expected rows are 01 with 00 and 03 with 02. Exchanging the rows is accepted, 00 with 01
  // is not, and an empty slot or a missing field fails the whole string.
  const std::pair<const char*, bool> four_actors[] = {
      {"03020100", true}, {"01000302", true}, {"00010302", false}, {"0100-102", false}, {"010003", false}};
  for (const auto& [stored, correct] : four_actors) {
    EXPECT_EQ(pairs.ProcessResult(stored, "01000302"), correct) << stored;
  }
  // With five actors the fifth slot stands in no row.
  EXPECT_TRUE(pairs.ProcessResult("0302010004", "0100030207"));
  // The expected text of question 0 is this same string, so its second row wants an empty slot and
  // then key 2.
  save->UpdateFreeDlcAnswer1("0100-102");
  EXPECT_TRUE(const_cast<SpAnswerPanelDLC1&>(pairs).IsAnswerCorrect()) << "the expected text may hold empty slots too";
}

TEST_F(SpecialPanelTest, TheAliasRowsCaptionTheirLeftSlotAndFocusByRow) {
  SetActors(3);
  auto& rows = Open<SpAnswerPanelDLC4>();
  // FrameList holds only the answer slots, while Index also counts the captions. The three rows
  // take 0 to 5 with the answers at 1, 3 and 5, so the last answer has index 5.
  ASSERT_EQ(rows.FrameList.size(), 3u);
  EXPECT_EQ(rows.FrameList[2]->Index, 5);
  rows.FrameList[2]->HoverEnter({});
  // The focus is counted in rows: index 5 belongs to row 2.
  EXPECT_EQ(rows.currentBtnIndex, 2);
  EXPECT_TRUE(rows.FrameList[2]->Hovered);
  EXPECT_FALSE(rows.FrameList[0]->Hovered);

  // Choose takes the slot's Index, so 1 and 5 are the first and the third row. The key moves
  // between them and leaves -1, -1, 01 in the save.
  Choose(0, 1, 1);
  Choose(0, 5, 1);
  EXPECT_EQ(Keys(rows), (std::vector<int>{-1, -1, 1}));
  EXPECT_EQ(Stored(SpecialAnswerSlot::SecondDlc_Answer2), "-1-101");
  EXPECT_EQ(rows.FrameList[2]->NameText->GetText(), "the Cook");
}

TEST_F(SpecialPanelTest, TheCaptionRowsAreOneFewerThanTheActors) {
  auto& rows = Open<SpAnswerPanelDLC6>();
  ASSERT_EQ(rows.FrameList.size(), 3u);
  std::vector<std::string> captions;
  // The captions are not in FrameList, so they are gathered from the panel's children; the type
  // check leaves out the answer slots.
  for (engine::SceneObject* child : rows.object().Children()) {
    const auto* frame = child->Get<NameFrameUI>();
    if (frame && frame->GetType() == ENameFrameType::eNameFrameType_Label)
      captions.push_back(frame->NameText->GetText());
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"brought the lamp", "lit the lamp", "hid the lamp"}));
  // Two rows are filled and the third is empty, so the answer is not complete.
  save->UpdateSecondDlcAnswer1("0001-1");
  EXPECT_FALSE(rows.IsAnswerCorrect());

  // One actor gives one row fewer, which is none, so the panel opens without any slot.
  SetActors(1);
  auto& none = Open<SpAnswerPanelDLC6>(2);
  EXPECT_TRUE(none.FrameList.empty());
  save->UpdateSecondDlcAnswer1("");
  EXPECT_TRUE(none.IsAnswerCorrect()) << "no rows expect the empty string";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// The tabbed frame with three chain questions.
class SpecialFrameTest : public SpecialPanelTest {
 protected:
  // Builds the frame while its root is inactive, so that both prefab lists are complete when the
  // controller starts. The lists run in step: tab q opens panel q.
  SpecialAnswerPanelController& Build() {
    engine::SceneObject& root = engine::CreateObject("SpecialAnswerPanel");
    root.SetActive(false);
    auto& controller = root.Add<SpecialAnswerPanelController>();
    engine::SceneObject& tabs = engine::CreateObject("Tabs", &root);
    tabs.Add<engine::ToggleGroup>();
    controller.TabToggleParent = &tabs;
    controller.PanelParent = &engine::CreateObject("Panels", &root);
    // The prefabs go under the inactive template parent, after the slot, so Child(0) is still the
    // NameFrame that the panels need.
    for (int q = 0; q < 3; ++q) {
      engine::SceneObject& tab = engine::CreateObject(fmt::format("Tab{}", q), slot_template);
      tab.Add<engine::Frame>();
      tab.Add<engine::Toggle>();
      controller.TabTogglerefabList.emplace_back(&tab);
      engine::SceneObject& panel = engine::CreateObject(fmt::format("AnswerPanelDLC3_{}", q), slot_template);
      panel.Add<engine::Frame>();
      panel.Add<SpAnswerPanelDLC3>().NameFramePrefab = slot_template->Child(0);
      controller.PanelPrefabList.emplace_back(&panel);
    }
    root.SetActive(true);
    RunFrames(2);
    return controller;
  }

  static int OpenTab(const SpecialAnswerPanelController& controller) {
    // Returns the first active panel, or -1 when none is open, as while the frame is hidden.
    for (std::size_t i = 0; i < controller.PanelList.size(); ++i) {
      if (engine::IsActive(controller.PanelList[i].Get())) return static_cast<int>(i);
    }
    return -1;
  }
};

TEST_F(SpecialFrameTest, NextGoesRoundTheTabsAndTheOpenTabOutlivesHiding) {
  SpecialAnswerPanelController& controller = Build();
  ASSERT_EQ(controller.GetAnswerCount(), 3);
  EXPECT_EQ(OpenTab(controller), 0);
  EXPECT_EQ(controller.GetSpAnswerPanelControllerByIndex(2)->GetQuestionIndex(), 2);
  EXPECT_EQ(controller.GetSpAnswerPanelControllerByIndex(3), nullptr);
  // The event carries the question it is sent from, so 1 opens tab 2, whichever tab is showing.
  Dispatch(UIEvent(UIEvent::EVENT_ID_UI_NEXT_QUESTION, 1));
  EXPECT_EQ(OpenTab(controller), 2);
  Dispatch(UIEvent(UIEvent::EVENT_ID_UI_NEXT_QUESTION, 2));
  EXPECT_EQ(OpenTab(controller), 0) << "the last question's Next opens the first";
  Dispatch(UIEvent(UIEvent::EVENT_ID_UI_NEXT_QUESTION, 1));

  controller.object().SetActive(false);
  // The index survives the hiding, and the frame opens the same tab when it is shown again.
  EXPECT_EQ(controller.CurrentActiveTabIndex, 2);
  controller.object().SetActive(true);
  RunFrames(2);
  EXPECT_EQ(OpenTab(controller), 2);
  ASSERT_TRUE(controller.input);
  EXPECT_EQ(controller.input->AnswerPanelDLC3.object.Get(), controller.PanelList[2].Get())
      << "the last panel of a kind is the one the gamepad works";
}

TEST_F(SpecialFrameTest, TheResultCountsWhatIsStoredAlsoForUnopenedTabs) {
  SpecialAnswerPanelController& controller = Build();
  // The three panels share one stored string here; the third question expects no answer at all.
  EXPECT_EQ(controller.GetCorrectAnswerCount(), 1);
  // The count is one before and after, but not for the same question: at first the third is right,
  // and now the second, whose expected text is 0402.
  save->UpdateFreeDlcAnswer3("0402");
  EXPECT_EQ(controller.GetCorrectAnswerCount(), 1);
  EXPECT_TRUE(controller.GetSpAnswerPanelControllerByIndex(1)->IsAnswerCorrect()) << "its tab was never opened";
  EXPECT_FALSE(controller.GetSpAnswerPanelControllerByIndex(2)->IsAnswerCorrect());
}

}  // namespace
}  // namespace game
