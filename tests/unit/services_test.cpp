#include <gtest/gtest.h>

#include <set>

#include "platform/headless/trace.h"
#include "platform/services/desktop_device.h"
#include "platform/services/game_random.h"
#include "platform/services/modal_dialogs.h"
#include "platform/services/recording_services.h"

namespace qt {
namespace {

TEST(Backspace, RemovesOneWholeCharacter) {
    std::string s = "Zé😀";
    popCharacter(s);
    EXPECT_EQ(s, "Zé");
    popCharacter(s);
    EXPECT_EQ(s, "Z");
    popCharacter(s);
    popCharacter(s);
    EXPECT_EQ(s, "");
}

TEST(Network, NeedsADefaultRouteOffLoopback) {
    const std::string header = "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\n";
    EXPECT_TRUE(hasDefaultRoute(header + "eth0\t00000000\t0101A8C0\t0003\t0\t0\t0\t00000000\n"));
    EXPECT_FALSE(hasDefaultRoute(header + "eth0\t0001A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\n"));
    EXPECT_FALSE(hasDefaultRoute(header + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\n"));
    EXPECT_FALSE(hasDefaultRoute(header + "eth0\t00000000\t0101A8C0\t0002\t0\t0\t0\t00000000\n"));  // down
    EXPECT_FALSE(hasDefaultRoute(""));
}

TEST(Network, OnlyWebAddressesAreOpened) {
    EXPECT_TRUE(isWebAddress("https://example.com/app?id=1"));
    EXPECT_FALSE(isWebAddress("file:///etc/passwd"));
    EXPECT_FALSE(isWebAddress("--help"));
    EXPECT_FALSE(isWebAddress("javascript:alert(1)"));
}

TEST(Random, RangeStaysInItsBoundsAndReachesThem) {
    GameRandom r(true);
    r.seed(7);
    std::set<long long> seen;
    for (int i = 0; i < 2000; ++i) {
        long long v = r.range(1, 4);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST(Random, ReseedingTwiceInARowNeverRepeatsADraw) {
    GameRandom r(false);
    int same = 0;
    for (int i = 0; i < 200; ++i) {
        r.reseed();
        long long a = r.range(1, 1'000'000'000);
        r.reseed();
        long long b = r.range(1, 1'000'000'000);
        same += a == b;
    }
    EXPECT_EQ(same, 0);
}

TEST(Random, DeterministicGeneratorIgnoresReseeds) {
    GameRandom a(true), b(true);
    a.seed(42);
    b.seed(42);
    for (int i = 0; i < 50; ++i) {
        a.reseed();
        EXPECT_EQ(a.range(1, 10209), b.range(1, 10209));
    }
}

TEST(RecordingDialogs, ADialogWithoutAQueuedAnswerIsAFault) {
    Trace trace([] { return 0LL; });
    RecordingDialogs d(trace);
    d.answers.push_back({ScriptedAnswer::Kind::Yes, ""});
    EXPECT_EQ(d.question("Quer parar ?"), 1);
    EXPECT_FALSE(d.fault);
    EXPECT_EQ(d.question("Quer parar ?"), 0);
    ASSERT_TRUE(d.fault);
    EXPECT_NE(d.fault->find("Quer parar ?"), std::string::npos);
    EXPECT_EQ(trace.lines().back()["answer"], 0);
}

}  // namespace
}  // namespace qt
