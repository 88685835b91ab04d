/*
 * Plays sequences of tweens by hand-fed time steps and checks values, callback order and lifetime.
 * Linear creates a tween on one of the fixture's floats, Record creates a callback that logs its
 * name in events, and Step advances the shared manager. A tween handed to a sequence moves only
 * with that sequence, so the tests build the timeline first and step afterwards. Time adds up
 * across the steps of a test, and the expected values follow from that total.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/tween/TweenManager.h"

namespace eng {
namespace {

using Events = std::vector<std::string>;

class SequenceTest : public ::testing::Test {
 protected:
  TweenManager tweens;
  float a = 0, b = 0, c = 0, d = 0;
  Events events;

  // The address of v doubles as the target by which the tween is later found, killed or completed.
  // The linear ease lets expected values be read off as plain proportions.
  Tween Linear(float& v, float end, float duration) {
    return tweens
        .To(
            &v, [&v] { return v; }, [&v](float x) { v = x; }, end, duration)
        .SetEase(Ease::Linear);
  }
  // Several frames are separate updates, not one long step.
  void Step(float dt, int frames = 1) {
    for (int i = 0; i < frames; ++i) tweens.Update(dt, dt);
  }
  // The name is captured by value because the callback runs long after this returns.
  TweenCallback Record(std::string name) {
    return [this, name] { events.push_back(name); };
  }
};

TEST_F(SequenceTest, AppendJoinAndInsertPlaceItemsOnTheTimeline) {
  Sequence s = tweens.CreateSequence();
  // On the timeline a runs from 0 to 1, b from 0 to 0.5, c from 1 to 2 and d from 0.5 to 1. The
  // inserted d does not move the point where items are appended.
  s.Append(Linear(a, 1, 1)).Join(Linear(b, 1, 0.5f)).Append(Linear(c, 1, 1)).Insert(0.5f, Linear(d, 1, 0.5f));
  EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
  Step(0.25f);
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_FLOAT_EQ(b, 0.5f);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(d, 0);
  Step(0.5f);  // 0.75
  EXPECT_FLOAT_EQ(a, 0.75f);
  EXPECT_FLOAT_EQ(b, 1.0f);
  EXPECT_FLOAT_EQ(d, 0.5f);
  EXPECT_EQ(c, 0);
  Step(0.75f);  // 1.5
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(d, 1.0f);
  EXPECT_FLOAT_EQ(c, 0.5f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(c, 1.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, JoinAfterInsertUsesTheInsertTime) {
  Sequence s = tweens.CreateSequence();
  // Join takes the start of the item placed last, here b at 1, so b and c are both halfway at
  // 1.25.
  s.Append(Linear(a, 1, 2)).Insert(1, Linear(b, 1, 0.5f)).Join(Linear(c, 1, 0.5f));
  Step(1.25f);
  EXPECT_FLOAT_EQ(b, 0.5f);
  EXPECT_FLOAT_EQ(c, 0.5f);
}

TEST_F(SequenceTest, AnAppendedTweenReadsItsStartWhenItsTurnComes) {
  Sequence s = tweens.CreateSequence();
  s.Append(Linear(a, 1, 1)).Append(Linear(a, 3, 1));
  Step(0.5f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  Step(1.0f);
  // Had the second tween read its start when it was created, it would run from 0 to 3 and stand at
  // 1.5 here.
  EXPECT_FLOAT_EQ(a, 2.0f);  // from 1 to 3, halfway
  Step(0.5f);
  EXPECT_FLOAT_EQ(a, 3.0f);
}

TEST_F(SequenceTest, CallbacksFireWhenThePlayheadPassesThem) {
  Sequence s = tweens.CreateSequence();
  s.AppendCallback(Record("at 0"))
      .Append(Linear(a, 1, 1))
      .InsertCallback(0.5f, Record("at 0.5"))
      .AppendCallback(Record("at end"))
      .OnComplete(Record("complete"));
  Step(0.25f);
  EXPECT_EQ(events, (Events{"at 0"}));
  Step(0.25f);
  EXPECT_EQ(events, (Events{"at 0", "at 0.5"}));
  Step(0.25f);
  EXPECT_EQ(events.size(), 2u);
  Step(0.25f);
  // A callback at the very end still fires before the sequence reports its completion.
  EXPECT_EQ(events, (Events{"at 0", "at 0.5", "at end", "complete"}));
}

TEST_F(SequenceTest, IntervalsAndPrepend) {
  Sequence s = tweens.CreateSequence();
  s.Append(Linear(a, 1, 1)).AppendInterval(0.5f).AppendCallback(Record("after interval"));
  // Each prepend shifts everything already placed: b pushes a to 0.5, then the interval pushes b
  // to 0.25 and a to 0.75. The callback ends up at 2.25.
  s.Prepend(Linear(b, 1, 0.5f)).PrependInterval(0.25f);
  EXPECT_FLOAT_EQ(s.Duration(), 2.25f);
  Step(0.5f);  // b runs from 0.25 to 0.75, a from 0.75 to 1.75
  EXPECT_FLOAT_EQ(b, 0.5f);
  EXPECT_EQ(a, 0);
  Step(0.75f);  // 1.25
  EXPECT_FLOAT_EQ(a, 0.5f);
  Step(0.75f);  // 2.0
  EXPECT_TRUE(events.empty());
  Step(0.25f);
  EXPECT_EQ(events, (Events{"after interval"}));
}

TEST_F(SequenceTest, DefaultEaseIsLinearAndASequenceEaseBendsItsTimeline) {
  Sequence plain = tweens.CreateSequence();
  plain.Append(Linear(a, 1, 1));
  Sequence eased = tweens.CreateSequence();
  // The ease bends the playhead, not the tween: half the time gives 0.5 x 0.5 = 0.25 of the
  // timeline, and the linear b follows.
  eased.Append(Linear(b, 1, 1)).SetEase(Ease::InQuad);
  Step(0.5f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 0.25f);
}

TEST_F(SequenceTest, RestartLoopsRewindAndReplayCallbacks) {
  Sequence s = tweens.CreateSequence();
  s.AppendCallback(Record("at 0")).Append(Linear(a, 1, 1)).SetLoops(2).OnStepComplete(Record("step"));
  Step(0.75f);
  // The step crosses the end of the first loop, so a is rewound and the callback at 0 fires again.
  Step(0.5f);  // 1.25: second loop
  EXPECT_FLOAT_EQ(a, 0.25f);
  // The new loop's content plays before the sequence reports the finished loop.
  EXPECT_EQ(events, (Events{"at 0", "at 0", "step"}));
  Step(0.75f);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayBackwards) {
  Sequence s = tweens.CreateSequence();
  s.Append(Linear(a, 1, 1)).InsertCallback(0.5f, Record("middle")).SetLoops(2, LoopType::Yoyo);
  Step(0.75f);
  Step(0.5f);  // 1.25: backwards at 0.75
  EXPECT_FLOAT_EQ(a, 0.75f);
  // Going from 0.75 back to 0.25 passes the callback at 0.5 a second time.
  Step(0.5f);
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_EQ(events, (Events{"middle", "middle"}));
  Step(0.25f);
  EXPECT_FLOAT_EQ(a, 0.0f);
}

TEST_F(SequenceTest, NestedTweensOnlyMoveWithTheirSequence) {
  Tween inner = Linear(a, 1, 1);
  Sequence s = tweens.CreateSequence();
  // Appending hands inner over, so the manager counts one active tween, the sequence. The delay of
  // 1 holds both back at first; at 1.5 the inner tween is halfway.
  s.Append(inner).SetDelay(1);
  Step(0.5f);
  EXPECT_EQ(a, 0);
  EXPECT_TRUE(inner.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 1);
  inner.Kill();  // a nested tween is controlled by its sequence
  Step(1.0f);
  EXPECT_FLOAT_EQ(a, 0.5f);
}

TEST_F(SequenceTest, NestedDelaysAndLoopsCountInTheirLength) {
  Sequence s = tweens.CreateSequence();
  s.Append(Linear(a, 1, 0.5f).SetDelay(0.5f).SetLoops(2)).Append(Linear(b, 1, 1));
  // The delay counts once and the loops twice: 0.5 + 2 x 0.5, plus 1 for b.
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
  Step(0.25f, 3);  // 0.75
  EXPECT_FLOAT_EQ(a, 0.5f);
  Step(0.5f);  // 1.25: second loop
  EXPECT_FLOAT_EQ(a, 0.5f);
  Step(0.25f);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_EQ(b, 0);
}

TEST_F(SequenceTest, KillingTheTargetOfANestedTweenLeavesTheRestPlaying) {
  Sequence s = tweens.CreateSequence();
  Tween ta = Linear(a, 1, 1);
  ta.OnKill(Record("a killed"));
  s.Append(ta).Join(Linear(b, 1, 1));
  Step(0.25f);
  tweens.KillTarget(&a);
  EXPECT_FALSE(ta.IsActive());
  EXPECT_FALSE(tweens.IsTweening(&a));
  Step(0.25f);
  // a stays where it was when its tween was killed, while b goes on to 0.5.
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_FLOAT_EQ(b, 0.5f);
  // The nested tween's OnKill has not been reported at this point, unlike in the completing case
  // below.
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(s.IsActive());
}

// Complete(target) reaches into sequences as Kill(target) does: the nested
// tween jumps to its end with its callbacks and the sequence plays on.
TEST_F(SequenceTest, CompletingTheTargetOfANestedTweenEndsItAndLeavesTheRestPlaying) {
  // Killing with completion and completing must act alike, so both go through the same checks. The
  // values and events are reset because the two passes share one fixture.
  for (const bool viaKill : {false, true}) {
    a = b = 0;
    events.clear();
    Sequence s = tweens.CreateSequence();
    Tween ta = Linear(a, 1, 1);
    ta.OnComplete(Record("a complete")).OnKill(Record("a killed"));
    s.Append(ta).Join(Linear(b, 1, 1)).OnComplete(Record("sequence complete"));
    Step(0.25f);
    EXPECT_EQ(viaKill ? tweens.Kill(&a, true) : tweens.Complete(&a), 1);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(events, (Events{"a complete", "a killed"}));
    EXPECT_FALSE(tweens.IsTweening(&a));
    Step(0.25f);
    EXPECT_FLOAT_EQ(a, 1.0f) << "the sequence no longer drives it";
    EXPECT_FLOAT_EQ(b, 0.5f);
    Step(0.5f);
    EXPECT_EQ(events.back(), "sequence complete");
  }
}

TEST_F(SequenceTest, KillEndsTheNestedTweensToo) {
  Sequence s = tweens.CreateSequence();
  Tween ta = Linear(a, 1, 1);
  ta.OnKill(Record("inner kill"));
  s.Append(ta).OnKill(Record("sequence kill"));
  EXPECT_TRUE(tweens.IsTweening(&a));
  Step(0.25f);
  s.Kill();
  // The nested tween reports its end before the sequence that holds it.
  EXPECT_EQ(events, (Events{"inner kill", "sequence kill"}));
  EXPECT_FALSE(ta.IsActive());
  EXPECT_FALSE(tweens.IsTweening(&a));
  Step(0.25f);
  EXPECT_FLOAT_EQ(a, 0.25f);
}

TEST_F(SequenceTest, CompleteRunsEverythingToTheEnd) {
  Sequence s = tweens.CreateSequence();
  s.Append(Linear(a, 1, 1)).AppendCallback(Record("callback")).Append(Linear(b, 2, 1)).OnComplete(Record("done"));
  Step(0.25f);
  // Jumping to the end still fires the callback in the middle and takes b, which had not begun, to
  // its end value.
  s.Complete();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(events, (Events{"callback", "done"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, SequencesNest) {
  Sequence inner = tweens.CreateSequence();
  inner.Append(Linear(a, 1, 1)).Append(Linear(b, 1, 1));
  Sequence outer = tweens.CreateSequence();
  // The inner sequence fills 1 to 3, with a in its first half and b in its second; c follows from
  // 3 to 4.
  outer.AppendInterval(1).Append(inner).Append(Linear(c, 1, 1));
  EXPECT_FLOAT_EQ(outer.Duration(), 4.0f);
  Step(0.5f, 5);  // 2.5
  EXPECT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 0.5f);
  EXPECT_EQ(c, 0);
  Step(1.5f);
  EXPECT_EQ(c, 1);
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, ASequenceCannotChangeOnceStartedNorTakeAStartedTween) {
  LogCapture log;
  Tween running = Linear(b, 1, 1);
  Sequence s = tweens.CreateSequence();
  s.Append(Linear(a, 1, 1));
  Step(0.25f);
  // The first step has started s, so c is refused and the length stays 1. The running tween is
  // refused by the other sequence for the same reason and goes on by itself, reaching 0.5 below.
  s.Append(Linear(c, 1, 1));
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  Sequence other = tweens.CreateSequence();
  other.Append(running);
  EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
  EXPECT_TRUE(log.Contains("sequence"));
  Step(0.25f);
  EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(SequenceTest, ZeroLengthSequenceRunsItsCallbacksOnFirstUpdate) {
  Sequence s = tweens.CreateSequence();
  s.AppendCallback(Record("call")).OnComplete(Record("done"));
  // Even an update of zero time counts as the first one, so a sequence without length plays and
  // finishes in it.
  Step(0);
  EXPECT_EQ(events, (Events{"call", "done"}));
  EXPECT_FALSE(s.IsActive());
}

}  // namespace
}  // namespace eng
