#pragma once
// The main window of MainWindowFixture under one edition, for suites that
// run once per edition (VELLUMOR_ALL_EDITIONS): the edition is installed
// before the window is made, and the one before put back after it goes.
#include "support/Editions.h"
#include "support/MainWindowFixture.h"

class EditionWindowFixture : public MainWindowFixture, public ::testing::WithParamInterface<EditionKind> {
protected:
    void SetUp() override
    {
        previous_ = InstallEdition(&EditionFor(GetParam()));
        MainWindowFixture::SetUp();
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        InstallEdition(previous_);
    }
    // A new window under the same edition, with a new working state: the
    // text opened before asks no save question when the next one opens.
    void FreshWindow()
    {
        TearDown();
        SetUp();
    }

private:
    const Edition* previous_ = nullptr;
};
