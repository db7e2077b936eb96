/*
 * Checks the outbox with a fake save whose writes stay pending until the test finishes them.
 * Posting stores an entry and starts a save; the entry is sent when that save's callback runs, and
 * settling it applies a grant and drops it within one further save. The fake reads the outbox at
 * the moment of each accepted save, which shows whether an entry and its grant changed together.
 * Saved state is also carried from one game to another to play a restart.
 */
#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "framework/injection/Injector.hpp"
#include "persistence/outbox/Outbox.hpp"
#include "stubs/IRuntimeSaveManager.hpp"

namespace hv::test {
namespace {

using persistence::OutboxEntry;

/// The game's save: what each write held, and the writes still on their way to the disk.
struct Save : persistence::IRuntimeSaveManagerStub {
    // A refused save records nothing and drops the callback without calling it, so the outbox has
    // to act on the returned false. An accepted one notes the state at the time of the call, not
    // when the write finishes.
    bool SaveAtOnce(persistence::SaveDone onWritten) override {
        if (refuses) return false;
        written.push_back({outbox->Waiting().size(), granted});
        onTheWay.push_back(std::move(onWritten));
        return true;
    }
    /// The writes reach the disk, or fail there.
    void Finish(bool isWritten = true) {
        // The list is emptied before the callbacks run, so one that saves again adds to a fresh
        // list and not to the one being walked.
        auto finished = std::exchange(onTheWay, {});
        for (auto& done : finished) {
            if (done) done(isWritten);
        }
    }
    struct Written {
        std::size_t waiting;
        int granted;
        bool operator==(const Written&) const = default;
    };
    // Read without a check on each accepted save, so it must be set before the first.
    const persistence::IOutbox* outbox = nullptr;
    int granted = 0;
    bool refuses = false;
    std::vector<Written> written;
    std::vector<persistence::SaveDone> onTheWay;
};

struct Game {
    Game() {
        save.outbox = &outbox;
        injector.Map<persistence::IRuntimeSaveManager>().ToValue(save);
        injector.Inject(outbox);
    }
    /// What `send` sends, in order.
    persistence::IOutbox::Send Sender() {
        // Captures this fixture, so the function must not be called after the game is gone.
        return [this](const OutboxEntry& entry) { sent.push_back(entry); };
    }

    Save save;
    persistence::Outbox outbox;
    Injector injector;
    std::vector<OutboxEntry> sent;
};

TEST(Outbox, SendsARequestOnlyOnceTheSaveThatHoldsItIsWrittenAndSettlesItsGrantInOneSave) {
    Game game;
    game.outbox.Post("team.life", R"({"alf":1})", game.Sender());
    EXPECT_TRUE(game.sent.empty()) << "not before the save is on the disk";
    // One entry waiting and nothing granted: the request was already in the outbox when the save
    // was taken.
    EXPECT_EQ(game.save.written, (std::vector<Save::Written>{{1, 0}}));
    game.save.Finish();
    ASSERT_EQ(game.sent.size(), 1U);
    // A copy, since later sends grow the vector and could leave a reference dangling.
    const OutboxEntry sent = game.sent[0];
    EXPECT_EQ(sent.Kind, "team.life");
    EXPECT_EQ(sent.Request, R"({"alf":1})");
    EXPECT_THAT(sent.RequestId, testing::MatchesRegex("[0-9a-f]{32}"));

    // The same request again goes under the same id; another gets an id of its own.
    game.outbox.Post("team.life", R"({"alf":1})", game.Sender());
    game.outbox.Post("team.life", R"({"alf":2})", game.Sender());
    game.save.Finish();
    ASSERT_EQ(game.sent.size(), 3U);
    EXPECT_EQ(game.sent[1].RequestId, sent.RequestId);
    EXPECT_NE(game.sent[2].RequestId, sent.RequestId);
    // Three sends but two entries, because the repeated request shares the entry of the first.
    EXPECT_EQ(game.outbox.Waiting().size(), 2U);

    // Both answers of the first come: it is granted once, in the save that drops it.
    bool shown = false;
    game.save.written.clear();
    EXPECT_TRUE(game.outbox.Settle(sent.RequestId, [&] { ++game.save.granted; }, [&](bool) { shown = true; }));
    EXPECT_FALSE(shown) << "shown once the save is written";
    game.save.Finish();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(game.outbox.Settle(sent.RequestId, [&] { ++game.save.granted; }, {}));
    // The list was cleared before settling, so {1, 1} is the one write: the other request still
    // waits and the grant is already counted. The second answer neither granted nor saved again.
    EXPECT_EQ(game.save.written, (std::vector<Save::Written>{{1, 1}}));
    EXPECT_EQ(game.save.granted, 1);
}

TEST(Outbox, SendsAgainAtTheNextStartWhatTheLastLeftAndOnlyThat) {
    persistence::SaveRecord saved;
    {
        Game last;
        last.outbox.Post("team.life", "life", last.Sender());
        last.outbox.Post("team.help", "help", last.Sender());
        last.outbox.Post("team.life", "settled", last.Sender());
        last.save.Finish();
        // The third entry sent is the one posted as "settled". It has left the outbox before the
        // state is taken, so it must not come back.
        static_cast<persistence::IOutbox&>(last.outbox).Settle(last.sent[2].RequestId);
        saved = last.outbox.GetSaveDTO();
    }
    Game next;
    next.outbox.ApplySaveDTO(saved);
    next.outbox.Post("team.life", "new", next.Sender());
    next.save.Finish();
    // Finishing the write has just sent "new"; clearing leaves what Resume sends.
    next.sent.clear();
    next.outbox.Resume("team.life", next.Sender());
    next.outbox.Resume("team.life", next.Sender());
    // "new" has the same kind but went out in this run, and the second Resume finds "life" already
    // sent.
    ASSERT_EQ(next.sent.size(), 1U) << "once, and not what this run sent";
    EXPECT_EQ(next.sent[0].Request, "life");
    next.outbox.Resume("team.help", next.Sender());
    ASSERT_EQ(next.sent.size(), 2U);
    EXPECT_EQ(next.sent[1].Request, "help");
    // "life", "help" and "new": sending again does not remove an entry, settling does.
    EXPECT_EQ(next.outbox.Waiting().size(), 3U) << "until their answers come";
}

TEST(Outbox, ASaveThatCannotBeWrittenHoldsNothingBack) {
    Game game;
    game.save.refuses = true;
    game.outbox.Post("team.life", "life", game.Sender());
    ASSERT_EQ(game.sent.size(), 1U) << "played on without saving, it still reaches the server";
    std::optional<bool> written;
    EXPECT_TRUE(game.outbox.Settle(
        game.sent[0].RequestId, [&] { ++game.save.granted; }, [&](bool isWritten) { written = isWritten; }));
    EXPECT_EQ(game.save.granted, 1);
    // Told without any Finish, since no write was started. The grant and the removal stand
    // although the result is false.
    EXPECT_EQ(written, false);
    EXPECT_TRUE(game.outbox.Waiting().empty());
}

}  // namespace
}  // namespace hv::test
