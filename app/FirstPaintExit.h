#pragma once
// For timing the program from outside: with VELLUMOR_EXIT_AT_FIRST_PAINT set
// in the environment, the program writes "painted <ns>" (CLOCK_MONOTONIC, in
// nanoseconds) on stdout as soon as its page view has painted a shown page,
// and ends at once. Unset (as users have it), nothing is installed.
class MainWindow;

void ExitAtFirstPaintWhenAsked(MainWindow& window);
