#!/usr/bin/env python3
"""Plants includes in small copies of the tree and checks that scripts/check-layering fails on each
upward one, whatever form it is written in, and passes the allowed ones."""
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CHECK = os.path.join(ROOT, "scripts", "check-layering")


def run(files):
    """The check's exit status and output on a tree of the real layer table and these files."""
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "cmake"))
        shutil.copy(os.path.join(ROOT, "cmake", "TallyvaneLayers.cmake"), os.path.join(root, "cmake"))
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as handle:
                handle.write(text)
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return done.returncode, done.stdout


SHELL_HEADER = {"app/shell/Top.h": "#pragma once\n"}

CASES = [
    # (name, files, fails, what the report names)
    ("quoted from the root", {"app/runtime/Low.cpp": '#include "app/shell/Top.h"\n'}, True,
     "app/runtime/Low.cpp:1: runtime may not include app/shell/Top.h"),
    ("angle brackets", {"app/runtime/Low.cpp": "#include <app/shell/Top.h>\n"}, True,
     "app/runtime/Low.cpp:1: runtime may not include app/shell/Top.h"),
    ("relative to the file", {"app/runtime/deep/Low.cpp": '#include "../../shell/Top.h"\n'}, True,
     "app/runtime/deep/Low.cpp:1: runtime may not include ../../shell/Top.h"),
    ("the platform, relative", {"platform/uikit/View.cpp": '#include "../../app/shell/Top.h"\n'}, True,
     "platform/uikit/View.cpp:1: the platform includes ../../app/shell/Top.h"),
    ("downward, every form", {
        "app/runtime/Low.h": "#pragma once\n",
        "app/shell/Uses.cpp": '#include <app/runtime/Low.h>\n#include "../runtime/Low.h"\n#include "Top.h"\n',
    }, False, ""),
    ("a system header", {"app/runtime/Low.cpp": "#include <string>\n#include <gtest/gtest.h>\n"}, False, ""),
    # The platform's own order.
    ("an engine into the UI framework", {"platform/engines/text/Layout.cpp": '#include "platform/uikit/UIFont.h"\n'},
     True, "platform/engines/text/Layout.cpp:1: engines may not include platform/uikit/UIFont.h"),
    ("a service into the UI framework", {"platform/photos/Change.cpp": '#include "../uikit/UIImage.h"\n'}, True,
     "platform/photos/Change.cpp:1: services may not include ../uikit/UIImage.h"),
    ("the UI framework into a component", {"platform/uikit/Driver.cpp": "#include <platform/components/alerts/Alert.h>\n"},
     True, "platform/uikit/Driver.cpp:1: uikit may not include platform/components/alerts/Alert.h"),
    ("the UI framework into a view kit", {"platform/uikit/Link.cpp": '#include "platform/safari/SFSafariViewController.h"\n'},
     True, "platform/uikit/Link.cpp:1: uikit may not include platform/safari/SFSafariViewController.h"),
    ("a component into the driver", {"platform/components/sidemenu/Menu.cpp": '#include "platform/driver/AppDriver.h"\n'},
     True, "platform/components/sidemenu/Menu.cpp:1: components may not include platform/driver/AppDriver.h"),
    ("a folder with no place", {"platform/newkit/Thing.cpp": '#include "platform/uikit/UIView.h"\n'}, True,
     "platform/newkit: a platform folder with no place in the platform's order"),
    ("services both ways", {
        "platform/push/Push.h": '#include "platform/network/Client.h"\n',
        "platform/network/Client.h": '#include "platform/push/Push.h"\n',
    }, True, "platform folders of one layer include one another: platform/network, platform/push"),
    ("the platform downward, every form", {
        "platform/realtime/Socket.cpp": '#include "platform/network/Client.h"\n#include "../foundation/Value.h"\n',
        "platform/engines/text/Layout.cpp": '#include "platform/engines/imaging/Cairo.h"\n#include "platform/coregraphics/CGGeometry.h"\n',
        "platform/uikit/View.cpp": '#include "platform/engines/layout/LayoutSolver.h"\n#include "UIColor.h"\n',
        "platform/html/Text.cpp": '#include "platform/uikit/UILabel.h"\n#include "platform/network/Client.h"\n',
        "platform/components/alerts/Alert.cpp": '#include "platform/safari/SFSafariViewController.h"\n',
        "platform/driver/Driver.cpp": '#include "platform/components/alerts/Alert.h"\n',
        "tests/platform/DriverTest.cpp": '#include "platform/driver/Driver.h"\n',
    }, False, ""),
]


def main():
    failures = []
    for name, files, fails, report in CASES:
        status, output = run({**SHELL_HEADER, **files})
        if (status != 0) != fails or report not in output:
            failures.append(f"{name}: status {status}, output:\n{output}")
    for failure in failures:
        print(failure)
    print(f"check-layering: {len(CASES) - len(failures)} of {len(CASES)} planted cases as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
