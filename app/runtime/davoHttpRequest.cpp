/*
 * Unpacks a script's request arguments, decodes the JSON ones and passes everything to the network
 * request manager, whose request number becomes the answer. Each JSON argument has its own
 * fallback when it is absent or does not decode.
 */
#include "app/runtime/davoHttpRequest.h"

#include "app/runtime/DAVONetworkRequestManager.h"
#include "app/runtime/JSONText.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoHttpRequest);

namespace {
// Answers a value only when the text decodes and its top level has the wanted kind: "[1,2]" asked
// for as a Dictionary gives nullopt.
std::optional<Value> parsedOfKind(const ScriptValue& text, Value::Kind kind) {
    auto parsed = JSONText::kg_JSONObject(text.toString());
    if (!parsed || parsed->kind() != kind) return std::nullopt;
    return parsed;
}
}  // namespace

ScriptValue davoHttpRequest::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 4, "davoHttpRequest")) return VAVIVE::jsNull();

    std::string method = VAVIVE::NSStringWithJSValue(arguments[1]);
    std::string url = VAVIVE::NSStringWithJSValue(arguments[2]);
    std::optional<Value> params = Value(Value::Dictionary());
    // An argument that is not a string keeps the empty dictionary, while a string that does not
    // decode to one turns params into nullopt, so the manager can tell the two apart.
    if (arguments[3].isString()) params = parsedOfKind(arguments[3], Value::Kind::Dictionary);
    Value files = Value(Value::Array());
    // Unlike params, files never become nullopt: bad JSON or another kind, such as "{}", falls
    // back to an empty array.
    if (arguments[4].isString())
        files = parsedOfKind(arguments[4], Value::Kind::Array).value_or(Value(Value::Array()));
    bool handleHtmlResponse = VAVIVE::boolWithJSValue(arguments[5]);
    ScriptValue callback = arguments[6];
    // There is no string test here: an undefined argument converts to the text "undefined", which
    // is not JSON, and so gives nullopt.
    std::optional<Value> secureParams = parsedOfKind(arguments[7], Value::Kind::Dictionary);

    auto requestNumber = DAVONetworkRequestManager::instance().performRequest(
        method, url, params, files, handleHtmlResponse, callback, secureParams);
    // Numbers stay below 2^53: the script number holds them exactly.
    return VAVIVE::jsValueWithDouble(static_cast<double>(requestNumber));
}
