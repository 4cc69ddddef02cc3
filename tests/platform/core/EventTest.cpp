/*
 * Checks the subscriber list of an event: the order of calls, duplicates, changes made while it is
 * being raised, and subscribers that are destroyed. Listeners write their names to a shared
 * journal, so comparing the journal after raise() shows who was called and in what order. A
 * subscription is the pair of an object and one of its member functions. The last test uses scene
 * components in place of plain listeners, since the event has to notice when those are gone.
 */
#include <gtest/gtest.h>

#include "platform/core/Event.h"
#include "support/Probe.h"
#include "support/TestScene.h"

namespace {

using Journal = std::vector<std::string>;

// The handlers that change the list need `event`, and those acting on another listener also need
// `victim`; a test using just hear() may leave both null.
struct Listener {
    Journal* log;
    std::string name;
    platform::Event* event = nullptr;
    Listener* victim = nullptr;

    void hear() { log->push_back(name); }
    void hearAndLeave() {
        log->push_back(name);
        event->unsubscribe(this, &Listener::hearAndLeave);
    }
    void hearAndRemoveVictim() {
        log->push_back(name);
        event->unsubscribe(victim, &Listener::hear);
    }
    void hearAndJoin() {
        log->push_back(name);
        event->subscribe(victim, &Listener::hear);
    }
};

TEST(EventTest, RaisingWithoutSubscribersDoesNothing) {
    platform::Event e;
    e.raise();
    EXPECT_FALSE(e.hasSubscribers());
}

// Duplicates are kept as separate entries, so two subscriptions need two unsubscribes. The third
// unsubscribe finds nothing to remove and has no effect.
TEST(EventTest, SubscribingTwiceCallsTwiceAndUnsubscribeRemovesOne) {
    Journal log;
    platform::Event e;
    Listener a{&log, "a"};
    e.subscribe(&a, &Listener::hear);
    e.subscribe(&a, &Listener::hear);
    e.raise();
    EXPECT_EQ(log, (Journal{"a", "a"}));
    e.unsubscribe(&a, &Listener::hear);
    log.clear();
    e.raise();
    EXPECT_EQ(log, (Journal{"a"}));
    e.unsubscribe(&a, &Listener::hear);
    e.unsubscribe(&a, &Listener::hear);
    EXPECT_FALSE(e.hasSubscribers());
}

TEST(EventTest, HandlersChangingTheListWhileItRunsSeeTheSnapshot) {
    Journal log;
    platform::Event e;
    Listener leaver{&log, "leaver", &e};
    Listener victim{&log, "victim", &e};
    Listener remover{&log, "remover", &e, &victim};
    Listener joiner{&log, "joiner", &e, &victim};
    e.subscribe(&leaver, &Listener::hearAndLeave);
    e.subscribe(&remover, &Listener::hearAndRemoveVictim);
    e.subscribe(&victim, &Listener::hear);
    e.subscribe(&joiner, &Listener::hearAndJoin);
    e.raise();
    // the raise that was running calls everyone it started with, new subscribers wait for the next one
    EXPECT_EQ(log, (Journal{"leaver", "remover", "victim", "joiner"}));
    log.clear();
    e.raise();
    // The leaver is gone, and the victim was removed from third place and added again at the end
    // by the joiner, hence its new position. The remover takes it out once more in this raise, yet
    // it is still called from the snapshot.
    EXPECT_EQ(log, (Journal{"remover", "joiner", "victim"}));
}

TEST(EventTest, UnsubscribingAnotherMemberOfTheSameObjectLeavesTheFirst) {
    Journal log;
    platform::Event e;
    Listener a{&log, "a", &e};
    e.subscribe(&a, &Listener::hear);
    // The object matches but the member does not, so nothing may be removed.
    e.unsubscribe(&a, &Listener::hearAndLeave);
    e.raise();
    EXPECT_EQ(log, (Journal{"a"}));
}

TEST(EventTest, ManySubscribersAreAllCalled) {
    Journal log;
    platform::Event e;
    // The vector is filled before anyone subscribes and doesn't grow afterwards; growth would move
    // the listeners and leave the event with dangling pointers.
    std::vector<Listener> listeners(40, Listener{&log, "x"});
    for (Listener& l : listeners) e.subscribe(&l, &Listener::hear);
    e.raise();
    EXPECT_EQ(log.size(), 40u);
}

TEST(EventTest, ADestroyedComponentsSubscriptionIsSkippedAfterASceneLoad) {
    test::Probe::reset();
    static platform::Event staticEvent;  // outlives scenes, like the game's class events
    staticEvent.clear();
    {
        test::TestScene scene;
        scene.load(R"({"objects": [{"name": "Keeper", "keepAlive": true, "components": [{"type": "Probe"}]},
                                   {"name": "Level", "components": [{"type": "Probe"}]}]})");
        staticEvent.subscribe(&scene.component<test::Probe>("Level"), &test::Probe::Poke);
        staticEvent.subscribe(&scene.component<test::Probe>("Keeper"), &test::Probe::Poke);
        staticEvent.raise();
        EXPECT_EQ(test::Probe::only("Poke"), (Journal{"Level.Poke", "Keeper.Poke"}));
        // Destroys Level but spares Keeper, which is marked keepAlive.
        scene.world.destroySceneObjects();
        test::Probe::journal().clear();
        staticEvent.raise();
        EXPECT_EQ(test::Probe::only("Poke"), (Journal{"Keeper.Poke"}));
        EXPECT_TRUE(staticEvent.hasSubscribers());
        for (int load = 0; load < 3; ++load)
            staticEvent.subscribe(&scene.component<test::Probe>("Keeper"), &test::Probe::Poke);
        // One Keeper subscription from before plus three new ones makes 4; a retained Level entry
        // would make it 5.
        EXPECT_EQ(staticEvent.subscriberCount(), 4u) << "the dead subscription is dropped";
    }
    // The scene has gone out of scope, so none of the subscribed components exists any more and
    // the raise must not reach them.
    staticEvent.raise();
    EXPECT_FALSE(staticEvent.hasSubscribers());
    test::Probe::reset();
}

}  // namespace
