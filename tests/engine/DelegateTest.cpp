/*
 * Checks when two delegates count as equal and what calling one does, with the counter's two
 * methods as distinguishable targets.
 */
#include <gtest/gtest.h>

#include "engine/Delegate.h"

using engine::Delegate;

namespace {
struct Counter {
    int a = 0, b = 0;
    void A() { ++a; }
    void B() { ++b; }
};
}  // namespace

TEST(Delegate, EqualWhenSameMethodOnSameObject) {
    Counter x, y;
    auto xa = Delegate<>::Bind(&x, &Counter::A);
    EXPECT_EQ(xa, Delegate<>::Bind(&x, &Counter::A));
    EXPECT_NE(xa, Delegate<>::Bind(&x, &Counter::B));
    EXPECT_NE(xa, Delegate<>::Bind(&y, &Counter::A));
    xa();
    EXPECT_EQ(x.a, 1);

    int calls = 0;
    Delegate<> lambda = [&calls] { ++calls; };
    Delegate<> copy = lambda;
    EXPECT_EQ(lambda, copy);
    // Lambdas wrapped separately are unequal even when body and capture match; a copy stays equal.
    EXPECT_NE(lambda, Delegate<>([&calls] { ++calls; }));
    copy();
    EXPECT_EQ(calls, 1);
    Delegate<> empty;
    empty();  // calling nothing is harmless
    EXPECT_FALSE(empty);
}
