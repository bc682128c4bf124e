#pragma once

#include <string>

#include "app/capture/distance/LocationManager.h"
#include "platform/corelocation/CLGeocoder.h"
#include "platform/corelocation/CLLocation.h"
#include "platform/corelocation/CLLocationManager.h"
#include "platform/corelocation/LocationRequestManager.h"
#include "platform/foundation/RunLoop.h"
#include "tests/support/FreshDevice.h"
#include "tests/support/ScriptFixture.h"

// The runtime on the virtual clock with location allowed and a fresh location service made at
// 0 s. `record(tag)` makes a function that keeps "tag:<argument count>:<arguments joined by ;>"
// in `seen`.
class LocationFixture : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        resetDevice();
        CLLocationManager::setAuthorizationStatus(CLAuthorizationStatus::AuthorizedWhenInUse);
        LocationManager::shared();
        loadRuntime();
        eval(
            "var seen = []; function record(tag) { return function() { var a = "
            "Array.prototype.slice.call(arguments); seen.push(tag + ':' + a.length + ':' + a.join(';')); }; "
            "}");
    }
    void TearDown() override {
        RunLoop::main().runUntilIdle();
        resetDevice();
        ScriptFixture::TearDown();
    }
    static void resetDevice() {
        LocationRequestManager::shared().reset();
        LocationManager::resetShared();
        FreshDevice::reset();
    }

    std::string bridge(const std::string& arguments) {
        return evalString("String(davoCall('davoLocationManagerBridge', " + arguments + "))");
    }
    std::string seen() { return evalString("seen.join('|')"); }
    void clearSeen() { eval("seen = [];"); }

    // A fix taken `age` seconds ago, delivered by the device and handed on.
    static void deliver(double latitude, double longitude, double accuracy, double age = 0) {
        LocationRequestManager::shared().deliverLocation(
            CLLocation({latitude, longitude}, accuracy, RunLoop::main().now() - age));
        RunLoop::main().runUntilIdle();
    }
    static void deliver(LocationRequestManager::Status status) {
        LocationRequestManager::shared().deliverStatus(status);
        RunLoop::main().runUntilIdle();
    }
};
