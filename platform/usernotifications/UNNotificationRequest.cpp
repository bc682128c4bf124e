/*
 * Builds a notification request from a remote payload, leaving title and body empty where the
 * payload has no usable text.
 */
#include "platform/usernotifications/UNNotificationRequest.h"

#include <atomic>
#include <utility>

UNNotificationRequest UNNotificationRequest::remoteNotification(Value payload) {
    static std::atomic<int> delivered = 0;
    UNNotificationContent content;
    if (const Value* aps = payload.find("aps"); aps && aps->isDictionary()) {
        if (const Value* alert = aps->find("alert")) {
            // A string alert becomes the body alone; the loop below fills in only from a
            // dictionary.
            if (alert->isString()) content.body = alert->asString();
            for (auto [key, text] : {std::pair{"title", &content.title}, std::pair{"body", &content.body}}) {
                const Value* part = alert->isDictionary() ? alert->find(key) : nullptr;
                if (part && part->isString()) *text = part->asString();
            }
        }
    }
    // Moved last, because the pointers read above point into the payload.
    content.userInfo = std::move(payload);
    return UNNotificationRequest{"push-" + std::to_string(++delivered), std::move(content)};
}
