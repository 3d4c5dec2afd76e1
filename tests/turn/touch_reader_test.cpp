// The touch reader between the input queue, the hit test and the input
// control: what each phase of a finger reports, and that a control that
// takes no ends is not told of them, nor is anything looked up for them.
#include <gtest/gtest.h>

#include <vector>

#include "platform/hit_test.h"
#include "platform/input.h"
#include "platform/scene_node.h"
#include "platform/session.h"
#include "turn/i_game_input_control.h"
#include "turn/touch_input_handler.h"

namespace orchard {
namespace {

using State = GameEnum::InputState;

struct Report {
  const SceneNode* on = nullptr;
  State state = State::BEGIN;
  bool operator==(const Report&) const = default;
};

class RecordingControl final : public IGameInputControl {
 public:
  explicit RecordingControl(bool takesEnds) : takesEnds_(takesEnds) {}
  void UpdateInput(Vec3, SceneNode* obj, State state) override { reports.push_back({obj, state}); }
  void DisposeInput() override {}
  bool TakesEnds() const override { return takesEnds_; }

  std::vector<Report> reports;

 private:
  bool takesEnds_;
};

TEST(TouchReader, ReportsWhatLiesUnderEachPhaseAndEndsOnlyToAControlThatTakesThem) {
  // Two unit boxes side by side; the finger goes down on the first.
  SceneNode first("first");
  SceneNode second("second");
  second.SetLocalPosition({2.0f, 0.0f, 0.0f});
  HitTest hits;
  hits.Add(first, LayerMask::NameToLayer("Grid"));
  hits.Add(second, LayerMask::NameToLayer("Grid"));
  const Vec3 onFirst{0.0f, 0.0f, 0.0f};
  const Vec3 onSecond{2.0f, 0.0f, 0.0f};
  const Vec3 offTheBoard{5.0f, 5.0f, 0.0f};

  enum class Finish { LiftOnSecond, LiftOffTheBoard, Cancel };
  const struct {
    const char* name;
    bool takesEnds;
    Finish finish;
    std::vector<Report> reports;
    const SceneNode* lastHit;
  } cases[] = {
      {"lifted on another box", true, Finish::LiftOnSecond, {{&first, State::BEGIN}, {&second, State::END}}, &second},
      {"lifted off the board", true, Finish::LiftOffTheBoard, {{&first, State::BEGIN}}, &first},
      {"cancelled", true, Finish::Cancel, {{&first, State::BEGIN}, {&first, State::CANCEL}}, &first},
      {"lifted on another box, no ends taken", false, Finish::LiftOnSecond, {{&first, State::BEGIN}}, &first},
      {"cancelled, no ends taken", false, Finish::Cancel, {{&first, State::BEGIN}}, &first},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Session session;
    InputQueue queue;
    RecordingControl control(c.takesEnds);
    TouchInputHandler reader(session);
    reader.input = &queue;
    reader.hitTest = &hits;
    reader.inputReceiver = &control;
    queue.Press(0, onFirst, onFirst);
    switch (c.finish) {
      case Finish::LiftOnSecond:
        queue.Release(0, onSecond, onSecond);
        break;
      case Finish::LiftOffTheBoard:
        queue.Release(0, offTheBoard, offTheBoard);
        break;
      case Finish::Cancel:
        queue.CancelAll();
        break;
    }
    // The press, the finish, and a frame with the finger gone.
    for (int frame = 0; frame < 3; ++frame) {
      queue.NextFrame();
      reader.UpdateUserInput();
    }
    EXPECT_EQ(control.reports, c.reports);
    EXPECT_EQ(reader.hit, c.lastHit);
  }
}

}  // namespace
}  // namespace orchard
