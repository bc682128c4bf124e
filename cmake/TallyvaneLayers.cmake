# The app libraries in their order, lowest first, each with the app libraries it may use
# directly ("folder: uses..."); it may also use whatever those may use, and every library
# stands on tv_platform. A folder under app/ makes a library once it has sources; one
# without sources is skipped and its own uses are followed instead. scripts/check-layering
# reads this same table and fails on an include that it does not allow.
#
#   platform < runtime < elements < uikit < pagecore < lists < feature subsystems < shell
#
# A feature subsystem that needs another one names it here (the table must stay acyclic).
# The share extension's executable sits beside shell and links only what it uses.
set(TALLYVANE_LAYERS
  "runtime:"
  "elements: runtime"
  "uikit: elements"
  "pagecore: uikit"
  "lists: pagecore"
  "inbox: lists capture"
  "inbox/tasks: inbox"
  "expense: lists report"
  "capture: lists expense"
  "report: lists"
  "workspaces: lists"
  "account: lists workspaces"
  "hybrid: lists"
  "hybrid/markdown: hybrid"
  "hybrid/contacts: hybrid"
  "hybrid/wallet: hybrid"
  "events: hybrid"
  "shell: inbox inbox/tasks expense capture report account workspaces hybrid hybrid/markdown hybrid/contacts hybrid/wallet events"
)

# The platform's folders in their order, lowest first, one layer a line ("layer: folders...";
# a folder holds its subfolders). A platform file may include the folders of its own layer and of
# the layers below it, never those of a layer above; within a layer, folders may use one another
# as long as no two of them do so both ways, directly or through others. The platform is one
# library, tv_platform: the order is not linked but checked, by scripts/check-layering, which
# reads this table and fails on a platform folder it does not place.
#
#   foundation < services < engines < uikit < view kits < components < driver
set(TALLYVANE_PLATFORM_LAYERS
  "foundation: foundation"
  "services: coregraphics network storage security realtime push corelocation photos contacts analytics backgroundtasks usernotifications storekit"
  "engines: engines"
  "uikit: uikit"
  "view kits: avfoundation html webkit safari passkit contactsui jshost networkui oauth"
  "components: components"
  "driver: driver"
)

# The headers the view-building libraries read from one precompiled copy: the standard library's
# that nearly every file of theirs reads. Only headers nobody edits here belong in it: a header
# of the project's in it would rebuild every object of these libraries when touched.
set(TALLYVANE_VIEW_LIBRARY_HEADERS
  <algorithm> <any> <functional> <map> <memory> <optional> <set> <string> <unordered_map>
  <utility> <variant> <vector>)

# tv_<folder>, with "/" as "_".
function(tallyvane_layer_target out folder)
  string(REPLACE "/" "_" name "tv_${folder}")
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# The folders a folder may use directly, from the table.
function(tallyvane_layer_uses out folder)
  set(result "")
  foreach(entry ${TALLYVANE_LAYERS})
    string(REGEX MATCH "^([^:]+):(.*)$" matched "${entry}")
    if(CMAKE_MATCH_1 STREQUAL folder)
      string(STRIP "${CMAKE_MATCH_2}" uses)
      if(uses)
        string(REGEX REPLACE "[ \t]+" ";" result "${uses}")
      endif()
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# The libraries a folder links: each use that has a library, and through a use without one,
# that use's own uses.
function(tallyvane_layer_links out folder)
  tallyvane_layer_uses(uses ${folder})
  set(result "")
  foreach(use ${uses})
    tallyvane_layer_target(target ${use})
    # Whether the use makes a library, wherever it stands in the table.
    if(use IN_LIST TALLYVANE_FOLDERS_WITH_SOURCES)
      list(APPEND result ${target})
    else()
      tallyvane_layer_links(through ${use})
      list(APPEND result ${through})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES result)
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# One static library per folder of the table that has sources. A folder's sources are those
# under it that belong to no deeper folder of the table (app/inbox leaves app/inbox/tasks out).
function(tallyvane_app_libraries)
  set(folders "")
  foreach(entry ${TALLYVANE_LAYERS})
    string(REGEX MATCH "^([^:]+):" matched "${entry}")
    list(APPEND folders ${CMAKE_MATCH_1})
  endforeach()
  # Which folders make a library is known before any library is linked, so that a use may
  # stand below its user in the table.
  set(TALLYVANE_FOLDERS_WITH_SOURCES "")
  foreach(folder ${folders})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/${folder}/*.cpp)
    foreach(other ${folders})
      string(FIND "${other}" "${folder}/" at)
      if(at EQUAL 0)
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/app/${other}/")
      endif()
    endforeach()
    set(sources_${folder} ${sources})
    if(sources)
      list(APPEND TALLYVANE_FOLDERS_WITH_SOURCES ${folder})
    endif()
  endforeach()
  set(libraries "")
  set(linked "")
  set(views_from "")
  foreach(folder ${folders})
    set(sources ${sources_${folder}})
    if(sources)
      tallyvane_layer_target(target ${folder})
      add_library(${target} ${TALLYVANE_LIBRARY_KIND} ${sources})
      # No "<target>_EXPORTS" definition for a shared one: it would differ from library to
      # library and keep them from sharing the precompiled headers below.
      set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
      target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
      # As in tallyvane_library: the app's link orders its functions (cmake/StartupOrder.txt).
      target_compile_options(${target} PRIVATE -ffunction-sections)
      # The libraries that build views, from app/uikit up, read the headers nearly all their
      # files read from one precompiled copy, made with app/uikit's library.
      if(folder STREQUAL "uikit")
        set(views_from ${target})
        target_precompile_headers(${target} PRIVATE ${TALLYVANE_VIEW_LIBRARY_HEADERS})
      elseif(views_from)
        target_precompile_headers(${target} REUSE_FROM ${views_from})
      endif()
      target_link_libraries(${target} PUBLIC tv_platform)
      # Lower libraries are linked whole too, so that their registrations survive in every
      # program that links this one.
      tallyvane_layer_links(links ${folder})
      foreach(link ${links})
        tallyvane_whole(whole ${link})
        target_link_libraries(${target} PUBLIC "${whole}")
      endforeach()
      list(APPEND linked ${links})
      list(APPEND libraries ${target})
    endif()
  endforeach()
  # The libraries no other one links; linking these whole brings in every library once (an
  # archive named twice with the whole-archive flag would define everything twice).
  set(tops ${libraries})
  if(linked)
    list(REMOVE_ITEM tops ${linked})
  endif()
  set(TALLYVANE_APP_FOLDERS ${folders} PARENT_SCOPE)
  set(TALLYVANE_APP_LIBRARIES ${libraries} PARENT_SCOPE)
  set(TALLYVANE_APP_TOP_LIBRARIES ${tops} PARENT_SCOPE)
endfunction()
