/*
 * Checks how text is escaped for a mail link and how the whole link is put together from
 * recipient, subject and body, using a test device that records what it is asked to open.
 */
#include "tests/src/ui/windows/GameWindowsSession.h"
#include "ui/buttons/MailClientOpener.h"

#include <gtest/gtest.h>

using ActionButtons::MailClientOpener;

TEST(MailClientOpener, EscapesSpacesAsPercentTwentyAndATypedPlusAsAnEscapedPlus) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // Escaping works on bytes: the accented letter is two bytes in UTF-8 and becomes two escapes.
    // A typed percent sign is escaped too, so it cannot be read as the start of an escape, and the
    // tilde is escaped while - _ . * pass unchanged.
    const Case cases[] = {
        {"", ""},
        {"Feedback", "Feedback"},
        {"Dustlantern Feedback v. 1.2.3", "Dustlantern%20Feedback%20v.%201.2.3"},
        {"a+b", "a%2Bb"},
        {"C++ and more", "C%2B%2B%20and%20more"},
        {"two  spaces", "two%20%20spaces"},
        {"x&y=z?#", "x%26y%3Dz%3F%23"},
        {"line\nbreak", "line%0Abreak"},
        {"100% sure", "100%25%20sure"},
        {"-_.*~", "-_.*%7E"},
        {"caf\xC3\xA9", "caf%C3%A9"},
    };
    for (const Case& c : cases) EXPECT_EQ(MailClientOpener::MyEscapeURL(c.text), c.escaped) << c.text;
}

TEST(MailClientOpener, TheFeedbackMailGoesToSupportWithTheProductAndVersionAsSubject) {
    WindowsTesting::TestDevice device;
    MailClientOpener opener(device, "support@dustlantern.example");
    opener.OpenMailClient();
    ASSERT_EQ(device.Opened.size(), 1u);
    EXPECT_EQ(device.Opened[0], "mailto:support@dustlantern.example?subject=Dustlantern%20Feedback%20v.%201.2.3&body=");
    // Opened still holds the first link, so the second is expected at index 1. Subject and body
    // are escaped separately, leaving the & between them as a real separator.
    opener.OpenMailClientWith("Bug + crash", "It froze at level 3");
    ASSERT_EQ(device.Opened.size(), 2u);
    EXPECT_EQ(device.Opened[1], "mailto:support@dustlantern.example?subject=Bug%20%2B%20crash&body=It%20froze%20at%20level%203");
}
