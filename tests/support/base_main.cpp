// Test main for programs without windows: initialises wxBase only.
#include <gtest/gtest.h>
#include <wx/init.h>

#include "wx_asserts.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    wxInitializer initializer;
    if (!initializer.IsOk()) {
        fprintf(stderr, "Could not initialise wxBase.\n");
        return 1;
    }
    InstallAssertsAsTestFailures();
    return RUN_ALL_TESTS();
}
