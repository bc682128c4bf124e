#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The system's permission prompts: an alert in front of everything the app shows, naming the
// app by its display name and carrying the app's usage text for the service, with a button for
// each answer. Prompts asked together come one after the other, each once the one before has
// been answered. The frameworks ask; the prompt presenter shows them, and a tap on a button
// answers. Thread-safe; answers are given, and handed on, on the main thread.
class PermissionPrompts {
public:
    struct Prompt {
        std::string service;
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
        // Called once, on the main thread, with the index of the button that answered.
        std::function<void(std::size_t button)> answered;
    };

    // The app's name as the prompts' titles write it, in the platform's quotes (“Tallyvane”): the
    // bundle's display name, else its name.
    static std::string quotedAppName();
    // The app's usage text under that key of the bundle's information dictionary (such as
    // "NSContactsUsageDescription"). An app that asks without one gets a prompt without it,
    // and the system log says so.
    static std::string usageDescription(const std::string& key);

    // Shows the prompt once the ones asked before it have been answered.
    static void ask(Prompt prompt);
    // The prompt in front, waiting for its answer.
    static std::optional<Prompt> shownPrompt();
    static bool isShowing(const std::string& service);
    // Whether a prompt of the service is shown or waits to be.
    static bool isAsking(const std::string& service);
    // The user's answer to the prompt in front, by its button's title: the prompt goes and its
    // handler runs, then the next prompt shows. False when no prompt of the service is in front
    // or it has no such button.
    static bool answer(const std::string& service, const std::string& button);
    // The prompt presenter: a tap on the button at that index of the prompt in front.
    static void tapButton(std::size_t button);
    // The service's prompts go unanswered, shown or waiting (a framework back to its first state).
    static void withdraw(const std::string& service);
    // No prompt shown or waiting (tests).
    static void reset();
};
