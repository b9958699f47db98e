// Each test starts its own X server and application, so each runs in a process of
// its own (ctest runs them one by one); nothing is made here before the test.
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
