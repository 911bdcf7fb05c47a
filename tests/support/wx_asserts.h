#pragma once
// Routes the toolkit's asserts into GoogleTest failures of the running test.
void InstallAssertsAsTestFailures();
