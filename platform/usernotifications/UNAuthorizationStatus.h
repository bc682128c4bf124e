#pragma once

// What the user decided about notifications for this app.
enum class UNAuthorizationStatus { NotDetermined, Denied, Authorized, Provisional, Ephemeral };
