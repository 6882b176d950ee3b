# The package's version of a build (src/programs/package_version.cmake) as
# apt orders it, run with
#   cmake -DVERSIONS=<package_version.cmake> -DSETTINGS=<release_settings.cmake>
#         -DWORK=<folder> -P test_package_version.cmake
# (WORK is made afresh). A repository with commits at known times (and the
# tag of the release before) is cloned in full and shallow (--depth 1),
# built by another owner, with uncommitted changes, with a staging release
# file (server and key, no release), as the release, and after the
# release's tag, also in a clone without tags; commits of one second, a
# source tree without git (and other sources put in its place, a file
# removed, an older one put back) and a .git that cannot be read are built
# too, and the first release of a repository without any tag. Each version
# is made as the build makes it (the script, in a process of its own, whose
# messages are read); dpkg --compare-versions decides the order. A project
# that includes version.cmake is configured and built as the package
# command does it, for what the build says and how often.
cmake_minimum_required(VERSION 3.25)
include(${SETTINGS})
include(${VERSIONS})
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
find_program(GIT git REQUIRED)
find_program(DPKG dpkg REQUIRED)
set(NUMBER 1.2.22)
set(PREVIOUS 1.2.21)
set(NEXT 1.2.23)

foreach(_name ZOVLUMO_RELEASE_CONFIG ZOVLUMO_RELEASE ${ZOVLUMO_RELEASE_SETTING_NAMES} SOURCE_DATE_EPOCH
              GIT_DIR GIT_WORK_TREE GIT_TEST_ASSUME_DIFFERENT_OWNER)
  unset(ENV{${_name}})
endforeach()
# Commits are made with fixed times and names, whatever the machine's
# configuration says.
set(ENV{GIT_CONFIG_NOSYSTEM} 1)
set(ENV{HOME} ${WORK}/home)
file(MAKE_DIRECTORY ${WORK}/home)
set(_identity -c user.name=Builder -c user.email=builder@example.com -c init.defaultBranch=main
              -c protocol.file.allow=always -c advice.detachedHead=false)

# run(<folder> <command...>): stops the test when the command fails.
function(run folder)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${folder} RESULT_VARIABLE _result
                  OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "${ARGN}: ${_out}")
  endif()
endfunction()
function(git folder)
  run(${folder} ${GIT} ${_identity} ${ARGN})
endfunction()
# commit(<folder> <unix time> <text>): a commit whose author and committer
# time is <unix time>, given in a zone five hours east of UTC.
function(commit folder time text)
  file(APPEND ${folder}/main.c "/* ${text} */\n")
  set(ENV{GIT_COMMITTER_DATE} "${time} +0500")
  set(ENV{GIT_AUTHOR_DATE} "${time} +0500")
  git(${folder} add main.c)
  git(${folder} commit -q -m "${text}")
  unset(ENV{GIT_COMMITTER_DATE})
  unset(ENV{GIT_AUTHOR_DATE})
endfunction()
function(head_hash variable folder)
  execute_process(COMMAND ${GIT} -C ${folder} rev-parse HEAD OUTPUT_VARIABLE _hash OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(SUBSTRING "${_hash}" 0 10 _hash)
  set(${variable} "${_hash}" PARENT_SCOPE)
endfunction()

# "a <op> b" as dpkg orders versions.
function(expect_order a op b)
  execute_process(COMMAND ${DPKG} --compare-versions "${a}" ${op} "${b}" RESULT_VARIABLE _result)
  if(NOT _result EQUAL 0)
    message(SEND_ERROR "expected ${a} ${op} ${b}")
  endif()
endfunction()
function(expect what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(SEND_ERROR "${what}: got '${actual}', expected '${expected}'")
  endif()
endfunction()
function(expect_contains what text part)
  string(REGEX REPLACE "[ \n]+" " " _text "${text}")
  string(FIND "${_text}" "${part}" _at)
  if(_at LESS 0)
    message(SEND_ERROR "${what}: '${text}' lacks '${part}'")
  endif()
endfunction()
function(expect_lacks what text part)
  string(REGEX REPLACE "[ \n]+" " " _text "${text}")
  string(FIND "${_text}" "${part}" _at)
  if(_at GREATER_EQUAL 0)
    message(SEND_ERROR "${what}: '${text}' holds '${part}'")
  endif()
endfunction()
function(expect_quiet what text)
  if(text MATCHES "CMake (Warning|Error)")
    message(SEND_ERROR "${what}: a warning where none belongs: ${text}")
  endif()
endfunction()

# version_of(<variable> <source folder> [RELEASE ON] [BUILD <folder>]
#            [SETTINGS <digest>] [OUTPUT <file>] [ENV <NAME=value>...]): the
# version the build
# writes for the source folder with the update settings' digest given, as
# the build runs the script (in a process of its own, the environment given
# added). Sets <variable>, <variable>_LOG
# (what it printed), <variable>_RESULT (its exit code), <variable>_DATE
# (the date it wrote for the manual page) and <variable>_EPOCH (the time it
# wrote for the package's files).
set(_runs 0)
function(version_of variable source)
  cmake_parse_arguments(PARSE_ARGV 2 _arg "" "RELEASE;BUILD;OUTPUT;SETTINGS" "ENV")
  if(NOT _arg_RELEASE)
    set(_arg_RELEASE OFF)
  endif()
  if(NOT _arg_BUILD)
    set(_arg_BUILD ${WORK}/builds/${variable})
  endif()
  math(EXPR _n "${_runs} + 1")
  set(_runs ${_n} PARENT_SCOPE)
  if(NOT _arg_OUTPUT)
    set(_arg_OUTPUT ${WORK}/versions/${_n}.txt)
  endif()
  set(_date ${WORK}/versions/${_n}.date)
  set(_epoch ${WORK}/versions/${_n}.epoch)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${_arg_ENV}
                          ${CMAKE_COMMAND} -DNUMBER=${NUMBER} -DSOURCE=${source} -DBUILD=${_arg_BUILD}
                          -DRELEASE=${_arg_RELEASE} -DUPDATE_SETTINGS=${_arg_SETTINGS}
                          -DOUTPUT=${_arg_OUTPUT} -DDATE_OUTPUT=${_date} -DEPOCH_OUTPUT=${_epoch}
                          -P ${VERSIONS}
                  RESULT_VARIABLE _result OUTPUT_VARIABLE _log ERROR_VARIABLE _log)
  set(_version "")
  if(EXISTS ${_arg_OUTPUT})
    file(READ ${_arg_OUTPUT} _version)
    string(STRIP "${_version}" _version)
  endif()
  set(_written_date "")
  if(EXISTS ${_date})
    file(READ ${_date} _written_date)
    string(STRIP "${_written_date}" _written_date)
  endif()
  set(${variable} "${_version}" PARENT_SCOPE)
  set(${variable}_LOG "${_log}" PARENT_SCOPE)
  set(${variable}_RESULT "${_result}" PARENT_SCOPE)
  set(${variable}_DATE "${_written_date}" PARENT_SCOPE)
  set(_written_epoch "")
  if(EXISTS ${_epoch})
    file(READ ${_epoch} _written_epoch)
    string(STRIP "${_written_epoch}" _written_epoch)
  endif()
  set(${variable}_EPOCH "${_written_epoch}" PARENT_SCOPE)
endfunction()
# release_of(<variable> <release file or "">): whether the build makes a
# release with the release file given, as the configuration decides it, and
# the digest of its update settings in <variable>_SETTINGS.
function(release_of variable file)
  if(file)
    set(ENV{ZOVLUMO_RELEASE_CONFIG} ${file})
  endif()
  zov_read_release_settings()
  zov_package_is_release(_release)
  zov_update_settings_digest(_settings)
  set(${variable}_SETTINGS "${_settings}" PARENT_SCOPE)
  unset(ENV{ZOVLUMO_RELEASE_CONFIG})
  if(_release)
    set(${variable} ON PARENT_SCOPE)
  else()
    set(${variable} OFF PARENT_SCOPE)
  endif()
endfunction()

# ---- The repository: commits on 2, 3, 4 and 5 December 2026, 12:00 UTC ----
set(T1 1796212800)
set(T2 1796299200)
set(T3 1796385600)
set(T4 1796472000)
set(T5 1796475600)
set(origin ${WORK}/origin)
file(MAKE_DIRECTORY ${origin})
git(${origin} init -q)
commit(${origin} ${T1} first)
# The release before, tagged as releases are.
git(${origin} tag -a v${PREVIOUS} -m "Release ${PREVIOUS}")
commit(${origin} ${T2} second)

# ---- 1. Full and shallow clones order by the commit's time --------------
# A full clone made at the second commit; the third commit then comes, and
# a shallow clone (--depth 1) is made of it, and another full one.
git(${WORK} clone -q file://${origin} full2)
commit(${origin} ${T3} third)
git(${WORK} clone -q --depth 1 file://${origin} shallow3)
git(${WORK} clone -q file://${origin} full3)
version_of(full2 ${WORK}/full2)
version_of(shallow3 ${WORK}/shallow3 ENV TZ=Asia/Tokyo)
version_of(full3 ${WORK}/full3)
message(STATUS "full clone at the second commit: ${full2}; at the third: shallow ${shallow3}, full ${full3}")
head_hash(hash2 ${WORK}/full2)
head_hash(hash3 ${WORK}/full3)
expect("the second commit's version" "${full2}" "${NUMBER}~git20261203120000.0.${hash2}")
expect("the third commit's version in a shallow clone, built in another time zone" "${shallow3}"
       "${NUMBER}~git20261204120000.0.${hash3}")
expect("the third commit's version in a full clone" "${full3}" "${shallow3}")
expect_order("${PREVIOUS}" lt "${full2}")
expect_order("${full2}" lt "${shallow3}")
expect_order("${shallow3}" lt "${NUMBER}")
expect_quiet("a full clone" "${full2_LOG}")
# The manual page's date is the commit's (UTC), not the day of the build.
expect("the date of the third commit" "${shallow3_DATE}" "2026-12-04")
expect("the date of the second commit" "${full2_DATE}" "2026-12-03")
# The package's files take the commit's time, whatever the day of the build.
expect("the time of the third commit" "${shallow3_EPOCH}" "${T3}")
expect("the time of the second commit" "${full2_EPOCH}" "${T2}")

# ---- 2. Another owner ----------------------------------------------------
# git refuses a repository another user owns ("dubious ownership") unless
# the folder is named safe: root building a user's clone (su -). git's own
# switch for its tests stands in for the other owner; as root the clone is
# given to another user as well.
version_of(other ${WORK}/full3 ENV GIT_TEST_ASSUME_DIFFERENT_OWNER=1)
expect("a clone of another owner" "${other}" "${full3}")
expect_quiet("a clone of another owner" "${other_LOG}")
execute_process(COMMAND id -u OUTPUT_VARIABLE _uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(_uid STREQUAL "0")
  git(${WORK} clone -q file://${origin} owned)
  run(${WORK} chown -R 4242:4242 ${WORK}/owned)
  version_of(owned ${WORK}/owned)
  expect("a clone owned by another user, built as root" "${owned}" "${full3}")
  # Nothing in the owner's repository now belongs to root.
  execute_process(COMMAND find ${WORK}/owned -not -uid 4242 OUTPUT_VARIABLE _foreign)
  expect("files of root in the owner's clone" "${_foreign}" "")
else()
  message(STATUS "not root: a clone of another owner is tested with git's switch alone")
endif()

# ---- 3. A .git that cannot be read says so -------------------------------
foreach(_case "gitdir-gone;gitdir: ${WORK}/nowhere\n" "head-broken;")
  list(GET _case 0 _name)
  list(GET _case 1 _gitfile)
  set(_tree ${WORK}/${_name})
  file(MAKE_DIRECTORY ${_tree})
  file(WRITE ${_tree}/main.c "int main(void) { return 0; }\n")
  if(_name STREQUAL "gitdir-gone")
    file(WRITE ${_tree}/.git "${_gitfile}")
  else()
    git(${WORK} clone -q file://${origin} ${_name}-clone)
    file(RENAME ${WORK}/${_name}-clone/.git ${_tree}/.git)
    file(WRITE ${_tree}/.git/HEAD "not a reference\n")
  endif()
  version_of(unreadable ${_tree})
  message(STATUS "${_name}: ${unreadable}")
  expect_contains("${_name}: the build" "${unreadable_LOG}" "CMake Warning")
  expect_contains("${_name}: the build" "${unreadable_LOG}" "cannot be read")
  expect_order("${PREVIOUS}" lt "${unreadable}")
  expect_order("${unreadable}" lt "${NUMBER}")
  # A release cannot be checked against its tag there: refused.
  version_of(unreadable_release ${_tree} RELEASE ON)
  if(unreadable_release_RESULT EQUAL 0)
    message(SEND_ERROR "${_name}: a release was made of a tree whose .git cannot be read: ${unreadable_release}")
  endif()
endforeach()

# ---- 4. Uncommitted changes ----------------------------------------------
# A changed tree has a version of its own, above its commit's and below the
# next commit's, newer with a newer change; the build says so. A build
# folder inside the tree does not count as a change.
set(dirty ${WORK}/full3)
file(MAKE_DIRECTORY ${dirty}/build-here/CMakeFiles)
file(WRITE ${dirty}/build-here/CMakeFiles/out.o "object")
version_of(clean_again ${dirty} BUILD ${dirty}/build-here)
expect("a build folder in the tree" "${clean_again}" "${full3}")
expect_quiet("a build folder in the tree" "${clean_again_LOG}")
# The time of a change is when the system saw it, whatever time the file
# claims (touch -d, cp -p): each step waits for the next second.
function(next_second)
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.1)
endfunction()
file(APPEND ${dirty}/main.c "/* not committed */\n")
run(${dirty} touch -d "2026-12-04 13:00:00 UTC" main.c)
version_of(changed ${dirty} BUILD ${dirty}/build-here)
next_second()
file(WRITE ${dirty}/new.c "/* new */\n")
run(${dirty} touch -d "2026-12-04 14:00:00 UTC" new.c)
version_of(changed_more ${dirty} BUILD ${dirty}/build-here)
message(STATUS "changed: ${changed}, then ${changed_more}")
expect_order("${full3}" lt "${changed}")
expect_order("${changed}" lt "${changed_more}")
expect_order("${changed_more}" lt "${NUMBER}")
expect_contains("a changed tree" "${changed_LOG}" "CMake Warning")
expect_contains("a changed tree" "${changed_LOG}" "uncommitted changes")
# Built again without a new change, the version stays.
version_of(changed_same ${dirty} BUILD ${dirty}/build-here)
expect("a changed tree built again" "${changed_same}" "${changed_more}")
# A release of a changed tree is refused.
version_of(changed_release ${dirty} RELEASE ON BUILD ${dirty}/build-here)
if(changed_release_RESULT EQUAL 0)
  message(SEND_ERROR "a release was made of a tree with uncommitted changes: ${changed_release}")
endif()
expect_contains("a release of a changed tree" "${changed_release_LOG}" "uncommitted changes")
# Undoing the newer of two changes gives newer sources: a newer version,
# never the older change's again. Undone by removing the new file, and by
# putting back the committed main.c when the older change is a new file.
next_second()
file(REMOVE ${dirty}/new.c)
version_of(undone_new ${dirty} BUILD ${dirty}/build-here)
next_second()
file(WRITE ${dirty}/new.c "/* new, older than the change of main.c */\n")
run(${dirty} touch -d "2026-12-04 12:30:00 UTC" new.c)
version_of(older_new ${dirty} BUILD ${dirty}/build-here)
next_second()
run(${dirty} ${GIT} checkout -q -- main.c)
version_of(undone_main ${dirty} BUILD ${dirty}/build-here)
message(STATUS "undone: the new file ${undone_new}; a new file, then main.c: ${older_new}, ${undone_main}")
expect_order("${changed_more}" lt "${undone_new}")
expect_order("${undone_new}" lt "${older_new}")
expect_order("${older_new}" lt "${undone_main}")
expect_order("${undone_main}" lt "${NUMBER}")
file(REMOVE ${dirty}/new.c)
version_of(reverted ${dirty} BUILD ${dirty}/build-here)
expect("the tree changed back" "${reverted}" "${full3}")
expect_quiet("the tree changed back" "${reverted_LOG}")
file(REMOVE_RECURSE ${dirty}/build-here)

# ---- 5. Staging and release ----------------------------------------------
# A release file with a server and key is a staging build unless it says
# ZOVLUMO_RELEASE=ON: it stays a development version below the release, of
# its own, above the plain build of its commit (apt would take it for that
# one, "already the newest"), and apart from a build with other settings.
# The release is the number alone; until its tag is there the build says
# which commit the tag must name.
file(WRITE ${WORK}/staging.conf "ZOVLUMO_SOFTWARE_UPDATE_SERVER=https://staging.example.com\nZOVLUMO_SOFTWARE_PUBLIC_KEY=QUJD\n")
file(WRITE ${WORK}/release.conf "ZOVLUMO_RELEASE=ON\nZOVLUMO_SOFTWARE_UPDATE_SERVER=https://sw.example.com\nZOVLUMO_SOFTWARE_PUBLIC_KEY=QUJD\n")
release_of(staging_release ${WORK}/staging.conf)
release_of(real_release ${WORK}/release.conf)
release_of(plain_release "")
expect("a staging build is a release" "${staging_release}" OFF)
expect("the release file's ZOVLUMO_RELEASE=ON is a release" "${real_release}" ON)
expect("a build without a release file is a release" "${plain_release}" OFF)
file(WRITE ${WORK}/staging2.conf "ZOVLUMO_SOFTWARE_UPDATE_SERVER=https://staging2.example.com\nZOVLUMO_SOFTWARE_PUBLIC_KEY=QUJD\n")
release_of(staging2_release ${WORK}/staging2.conf)
expect("a build without update settings has no settings digest" "${plain_release_SETTINGS}" "")
version_of(plain ${WORK}/full3 RELEASE ${plain_release} SETTINGS "${plain_release_SETTINGS}")
version_of(staging ${WORK}/full3 RELEASE ${staging_release} SETTINGS "${staging_release_SETTINGS}")
version_of(staging2 ${WORK}/full3 RELEASE ${staging2_release} SETTINGS "${staging2_release_SETTINGS}")
version_of(release ${WORK}/full3 RELEASE ${real_release} SETTINGS "${real_release_SETTINGS}")
head_hash(hash3 ${WORK}/full3)
execute_process(COMMAND ${GIT} -C ${WORK}/full3 rev-parse HEAD OUTPUT_VARIABLE full_hash3
                OUTPUT_STRIP_TRAILING_WHITESPACE)
message(STATUS "plain build: ${plain}, staging builds: ${staging}, ${staging2}, release: ${release}")
expect("the plain build's version" "${plain}" "${full3}")
expect("the staging build's version" "${staging}" "${full3}.u${staging_release_SETTINGS}")
if(NOT staging_release_SETTINGS MATCHES "^[0-9a-f]+$")
  message(SEND_ERROR "a staging build's settings digest: '${staging_release_SETTINGS}'")
endif()
expect_order("${plain}" lt "${staging}")
expect_order("${staging}" ne "${staging2}")
expect_order("${staging}" lt "${release}")
expect_order("${staging2}" lt "${release}")
expect("the release's version" "${release}" "${NUMBER}")
expect_order("${release}" lt "${NEXT}")
expect_contains("a release before its tag" "${release_LOG}" "CMake Warning")
expect_contains("a release before its tag" "${release_LOG}" "git tag -a v${NUMBER} -m \"Release ${NUMBER}\" ${full_hash3}")
# The environment names the release too; a release without the software
# update server and key stops the configuration.
set(ENV{ZOVLUMO_RELEASE} ON)
release_of(env_release ${WORK}/staging.conf)
unset(ENV{ZOVLUMO_RELEASE})
expect("ZOVLUMO_RELEASE=ON in the environment" "${env_release}" ON)
file(WRITE ${WORK}/keyless.conf "ZOVLUMO_RELEASE=ON\nZOVLUMO_FIRMWARE_UPDATE_SERVER=https://fw.example.com\nZOVLUMO_FIRMWARE_PUBLIC_KEY=REVG\n")
file(WRITE ${WORK}/decide.cmake "cmake_minimum_required(VERSION 3.25)\ninclude(${SETTINGS})\ninclude(${VERSIONS})\n"
           "zov_read_release_settings()\nzov_package_is_release(_release)\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env ZOVLUMO_RELEASE_CONFIG=${WORK}/keyless.conf
                        ${CMAKE_COMMAND} -P ${WORK}/decide.cmake
                RESULT_VARIABLE _result OUTPUT_VARIABLE _log ERROR_VARIABLE _log)
if(_result EQUAL 0)
  message(SEND_ERROR "a release without the software update server and key was configured")
endif()
expect_contains("a release without software updates" "${_log}" "ZOVLUMO_SOFTWARE_UPDATE_SERVER")

# ---- 6. After the release ------------------------------------------------
# The release is tagged v1.2.22 at the third commit; the fourth commit's
# builds sort above the release and below the next one, in a full clone and
# in a shallow one once it has the tag; a shallow clone without the tag
# says that it cannot tell. A build of the tagged commit itself stays below
# the release it became.
git(${origin} tag -a v${NUMBER} -m "Release ${NUMBER}")
commit(${origin} ${T4} fourth)
git(${WORK} clone -q file://${origin} full4)
git(${WORK} clone -q --depth 1 file://${origin} shallow4)
git(${WORK}/full3 fetch -q --tags)
version_of(tagged ${WORK}/full3)
version_of(after ${WORK}/full4)
version_of(shallow_untagged ${WORK}/shallow4)
version_of(shallow_release ${WORK}/shallow4 RELEASE ON)
if(shallow_release_RESULT EQUAL 0)
  message(SEND_ERROR "a release was made in a shallow clone without the tag: ${shallow_release}")
endif()
expect_contains("a release in a shallow clone without the tag" "${shallow_release_LOG}" "cannot tell whether")
git(${WORK}/shallow4 fetch -q --depth 1 origin tag v${NUMBER})
version_of(shallow_tagged ${WORK}/shallow4)
head_hash(hash4 ${WORK}/full4)
message(STATUS "tagged commit: ${tagged}; after the release: ${after}, shallow ${shallow_untagged}, "
               "shallow with the tag ${shallow_tagged}")
expect("a build of the tagged commit" "${tagged}" "${full3}")
expect("the commit after the release" "${after}" "${NUMBER}+git20261205120000.0.${hash4}")
expect_order("${tagged}" lt "${NUMBER}")
expect_order("${NUMBER}" lt "${after}")
expect_order("${after}" lt "${NEXT}~git20261206120000.0.0000000000")
expect_order("${after}" lt "${NEXT}")
expect_quiet("the commit after the release" "${after_LOG}")
expect("the commit after the release, shallow with the tag" "${shallow_tagged}" "${after}")
expect_contains("a shallow clone without the tag" "${shallow_untagged_LOG}" "CMake Warning")
expect_contains("a shallow clone without the tag" "${shallow_untagged_LOG}" "v${NUMBER}")
# A full clone without tags (git clone --no-tags) cannot tell either: it
# says so, and makes no release.
git(${WORK} clone -q --no-tags file://${origin} notags4)
version_of(notags ${WORK}/notags4)
expect("the commit after the release in a clone without tags" "${notags}" "${NUMBER}~git20261205120000.0.${hash4}")
expect_contains("a clone without tags" "${notags_LOG}" "CMake Warning")
expect_contains("a clone without tags" "${notags_LOG}" "--no-tags")
expect_contains("a clone without tags" "${notags_LOG}" "v${NUMBER}")
version_of(notags_release ${WORK}/notags4 RELEASE ON)
if(notags_release_RESULT EQUAL 0)
  message(SEND_ERROR "a release was made in a clone without tags: ${notags_release}")
endif()
expect_contains("a release in a clone without tags" "${notags_release_LOG}" "git fetch --tags")
# The same number released again from a later commit is refused; the
# release of the tagged commit is made again.
version_of(again ${WORK}/full4 RELEASE ON)
if(again_RESULT EQUAL 0)
  message(SEND_ERROR "release ${NUMBER} was made again from a later commit: ${again}")
endif()
expect_contains("the same number released again" "${again_LOG}" "v${NUMBER}")
version_of(rebuilt ${WORK}/full3 RELEASE ON)
expect("the tagged commit's release built again" "${rebuilt}" "${NUMBER}")
expect_quiet("the tagged commit's release built again" "${rebuilt_LOG}")

# ---- 6b. The next release from a shallow or --no-tags clone ------------------
# In the order of "Making a release" the release is built before its tag is
# made, so a clone without the tag must learn that it is not out elsewhere.
# A shallow clone never can while it is shallow: the error names what
# helps (git fetch --unshallow), and after it the release is made. A clone
# made with --no-tags is refused while it holds no tag, with the setting to
# unset named; once its tags were fetched (the setting kept) it builds as a
# full clone does, and a --no-tags clone of a repository without any
# release tag makes its first release once the setting is unset.
block(PROPAGATE _runs)
  set(NUMBER ${NEXT})
  git(${WORK} clone -q file://${origin} full-next)
  version_of(full_next ${WORK}/full-next)
  expect_quiet("a full clone before the next release" "${full_next_LOG}")
  version_of(full_next_release ${WORK}/full-next RELEASE ON)
  expect("the next release in a full clone" "${full_next_release}" "${NEXT}")

  git(${WORK} clone -q --depth 1 file://${origin} shallow-next)
  version_of(shallow_next_release ${WORK}/shallow-next RELEASE ON)
  if(shallow_next_release_RESULT EQUAL 0)
    message(SEND_ERROR "the next release was made in a shallow clone: ${shallow_next_release}")
  endif()
  expect_contains("the next release in a shallow clone" "${shallow_next_release_LOG}" "git fetch --unshallow")
  # The tag is not made yet: fetching it cannot help, and is not advised.
  expect_lacks("the next release in a shallow clone" "${shallow_next_release_LOG}" "origin tag v${NEXT}")
  git(${WORK}/shallow-next fetch -q --unshallow --tags origin)
  version_of(unshallowed_release ${WORK}/shallow-next RELEASE ON)
  expect("the next release after git fetch --unshallow" "${unshallowed_release}" "${NEXT}")
  expect("the next release after git fetch --unshallow: exit code" "${unshallowed_release_RESULT}" 0)
  expect_lacks("the next release after git fetch --unshallow" "${unshallowed_release_LOG}" "first release")

  git(${WORK} clone -q --no-tags file://${origin} notags-next)
  version_of(notags_next_release ${WORK}/notags-next RELEASE ON)
  if(notags_next_release_RESULT EQUAL 0)
    message(SEND_ERROR "the next release was made in a clone without tags: ${notags_next_release}")
  endif()
  expect_contains("the next release in a clone without tags" "${notags_next_release_LOG}" "git fetch --tags origin")
  expect_contains("the next release in a clone without tags" "${notags_next_release_LOG}"
                  "git config --unset remote.origin.tagopt")
  expect_lacks("the next release in a clone without tags" "${notags_next_release_LOG}" "origin tag v${NEXT}")
  # Its tags fetched later, the setting kept: as a full clone.
  git(${WORK}/notags-next fetch -q --tags origin)
  version_of(fetched_next ${WORK}/notags-next)
  expect("a --no-tags clone with its tags fetched" "${fetched_next}" "${full_next}")
  expect_quiet("a --no-tags clone with its tags fetched" "${fetched_next_LOG}")
  version_of(fetched_next_release ${WORK}/notags-next RELEASE ON)
  expect("the next release in a --no-tags clone with its tags fetched" "${fetched_next_release}" "${NEXT}")
  expect("the next release in a --no-tags clone with its tags fetched: exit code"
         "${fetched_next_release_RESULT}" 0)

  # A repository without any release tag, cloned with --no-tags.
  set(untagged ${WORK}/untagged)
  file(MAKE_DIRECTORY ${untagged})
  git(${untagged} init -q)
  commit(${untagged} ${T1} untagged)
  git(${WORK} clone -q --no-tags file://${untagged} untagged-notags)
  version_of(untagged_release ${WORK}/untagged-notags RELEASE ON)
  if(untagged_release_RESULT EQUAL 0)
    message(SEND_ERROR "a release was made in a --no-tags clone that cannot tell: ${untagged_release}")
  endif()
  expect_contains("a release in a --no-tags clone of a repository without tags" "${untagged_release_LOG}"
                  "git config --unset remote.origin.tagopt")
  git(${WORK}/untagged-notags config --unset remote.origin.tagopt)
  git(${WORK}/untagged-notags fetch -q --tags origin)
  version_of(untagged_first ${WORK}/untagged-notags RELEASE ON)
  expect("the first release once the setting is unset" "${untagged_first}" "${NEXT}")
  expect_contains("the first release once the setting is unset" "${untagged_first_LOG}" "first release")
endblock()

# ---- 6c. A source tarball -------------------------------------------------------
# A tarball made with git archive carries its commit (SOURCE_COMMIT, filled
# in by git archive through export-subst): unpacked today, it takes its
# commit's version, never above a build of a newer commit, and the same
# however often or late it is unpacked. A tree without git and without that
# stamp sorts below every build of a commit of its number.
set(tarred ${WORK}/tarred)
file(MAKE_DIRECTORY ${tarred})
git(${tarred} init -q)
file(WRITE ${tarred}/SOURCE_COMMIT "$Format:%H %ct$\n")
file(WRITE ${tarred}/.gitattributes "/SOURCE_COMMIT export-subst\n")
git(${tarred} add SOURCE_COMMIT .gitattributes)
commit(${tarred} ${T2} older)
head_hash(older_hash ${tarred})
git(${tarred} archive -o ${WORK}/older.tar HEAD)
commit(${tarred} ${T3} newer)
version_of(git_newer ${tarred})
foreach(_unpacked older-1 older-2)
  file(MAKE_DIRECTORY ${WORK}/${_unpacked})
  run(${WORK}/${_unpacked} tar -xf ${WORK}/older.tar)
  version_of(tar_${_unpacked} ${WORK}/${_unpacked})
  expect_quiet("a tarball of a commit" "${tar_${_unpacked}_LOG}")
  next_second()
endforeach()
message(STATUS "a tarball of an older commit: ${tar_older-1}; the newer commit: ${git_newer}")
expect("a tarball of a commit" "${tar_older-1}" "${NUMBER}~git20261203120000.0.${older_hash}.src")
expect("a tarball of a commit unpacked again" "${tar_older-2}" "${tar_older-1}")
expect("a tarball's date" "${tar_older-1_DATE}" "2026-12-03")
expect("a tarball's time" "${tar_older-1_EPOCH}" "${T2}")
expect_order("${tar_older-1}" lt "${git_newer}")
expect_order("${PREVIOUS}" lt "${tar_older-1}")
# The stamp not filled in (a copy of a checkout): a tree without git.
file(MAKE_DIRECTORY ${WORK}/stampless)
file(COPY ${tarred}/SOURCE_COMMIT ${tarred}/main.c DESTINATION ${WORK}/stampless)
version_of(stampless ${WORK}/stampless)
message(STATUS "a copy of a checkout without git: ${stampless}")
expect_order("${PREVIOUS}" lt "${stampless}")
expect_order("${stampless}" lt "${full2}")
expect_order("${stampless}" lt "${tar_older-1}")

# ---- 7. Without git --------------------------------------------------------
# A copy of the sources without git, also one inside another repository:
# below every build of a commit of its number, above the previous release,
# its time the newest change of its sources (SOURCE_DATE_EPOCH where set);
# the build folder keeps it.
foreach(_copy ${WORK}/copy ${WORK}/origin/sub/copy)
  file(MAKE_DIRECTORY ${_copy})
  version_of(plain ${_copy})
  if(NOT plain MATCHES "^1\\.2\\.22~~src[0-9]+$")
    message(SEND_ERROR "${_copy}: ${plain}")
  endif()
  expect_order("${PREVIOUS}" lt "${plain}")
  expect_order("${plain}" lt "${full2}")
  expect_order("${plain}" lt "${NUMBER}")
  expect_quiet("${_copy}" "${plain_LOG}")
endforeach()
version_of(dated ${WORK}/copy ENV SOURCE_DATE_EPOCH=${T2})
expect("a copy with SOURCE_DATE_EPOCH" "${dated}" "${NUMBER}~~src20261203120000")
expect_order("${PREVIOUS}" lt "${dated}")
expect_order("${dated}" lt "${full2}")
expect("a copy's date with SOURCE_DATE_EPOCH" "${dated_DATE}" "2026-12-03")
expect("a copy's time with SOURCE_DATE_EPOCH" "${dated_EPOCH}" "${T2}")

# ---- 8. As the build runs it ---------------------------------------------
# The file holds the version, the same sources give the same file, a new
# commit a new version; a build folder without git keeps its version.
version_of(written ${WORK}/full4 OUTPUT ${WORK}/package_version.txt)
expect("the file written" "${written}" "${after}")
commit(${WORK}/full4 ${T5} fifth)
version_of(written_again ${WORK}/full4 OUTPUT ${WORK}/package_version.txt)
expect_order("${written}" lt "${written_again}")
version_of(copy_first ${WORK}/copy OUTPUT ${WORK}/copy_version.txt)
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.1)
version_of(copy_again ${WORK}/copy OUTPUT ${WORK}/copy_version.txt)
expect("a build folder without git built again" "${copy_again}" "${copy_first}")
# Other sources put into a folder once built without git get their own
# version, from their newest file: newer sources a newer version.
set(moved ${WORK}/moved)
file(MAKE_DIRECTORY ${moved})
file(WRITE ${moved}/main.c "/* the first sources */\n")
run(${moved} touch -d "2026-12-03 12:00:00 UTC" main.c)
version_of(moved_first ${moved} OUTPUT ${WORK}/moved_version.txt BUILD ${WORK}/builds/moved)
# expect_src_time(<what> <variable>): the version's time is when the
# sources last changed, and its date the manual page's.
function(expect_src_time what variable)
  if(NOT "${${variable}}" MATCHES "^1\\.2\\.22~~src(([0-9][0-9][0-9][0-9])([0-9][0-9])([0-9][0-9])[0-9]+)$")
    message(SEND_ERROR "${what}: ${${variable}}")
    return()
  endif()
  set(_time ${CMAKE_MATCH_1})
  expect("${what}: its date" "${${variable}_DATE}" "${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}")
  _zov_format_time(_epoch_time "${${variable}_EPOCH}" "%Y%m%d%H%M%S")
  expect("${what}: the time of its files" "${_epoch_time}" "${_time}")
endfunction()
expect_src_time("sources without git" moved_first)
expect_order("${moved_first}" lt "${full2}")
file(REMOVE_RECURSE ${moved})
file(MAKE_DIRECTORY ${moved}/lib)
next_second()
file(WRITE ${moved}/main.c "/* other sources */\n")
file(WRITE ${moved}/lib/part.c "/* newer */\n")
run(${moved} touch -d "2026-12-04 09:00:00 UTC" main.c)
run(${moved} touch -d "2026-12-05 12:30:00 UTC" lib/part.c)
version_of(moved_again ${moved} OUTPUT ${WORK}/moved_version.txt BUILD ${WORK}/builds/moved)
expect_src_time("other sources put in the folder" moved_again)
expect_order("${moved_first}" lt "${moved_again}")
# Removing a file, or putting back an older one (its old time kept, as
# cp -p does), gives newer sources: a newer version each time.
next_second()
file(REMOVE ${moved}/main.c)
version_of(moved_removed ${moved} OUTPUT ${WORK}/moved_version.txt BUILD ${WORK}/builds/moved)
next_second()
file(WRITE ${moved}/lib/part.c "/* older */\n")
run(${moved} touch -d "2026-12-01 08:00:00 UTC" lib/part.c)
version_of(moved_older ${moved} OUTPUT ${WORK}/moved_version.txt BUILD ${WORK}/builds/moved)
message(STATUS "without git: ${moved_first}, other sources ${moved_again}, a file removed ${moved_removed}, "
               "an older one put back ${moved_older}")
expect_order("${moved_again}" lt "${moved_removed}")
expect_order("${moved_removed}" lt "${moved_older}")
expect_order("${moved_older}" lt "${NUMBER}")
# A build folder inside the tree is none of its sources: what the build
# writes there, and a folder with a CMakeCache.txt, keep the version.
file(MAKE_DIRECTORY ${moved}/build ${moved}/other-build)
file(WRITE ${moved}/other-build/CMakeCache.txt "# a cache\n")
version_of(moved_built ${moved} OUTPUT ${moved}/build/package_version.txt BUILD ${moved}/build)
next_second()
file(WRITE ${moved}/build/out.o "object")
file(WRITE ${moved}/other-build/out.o "object")
version_of(moved_built_again ${moved} OUTPUT ${moved}/build/package_version.txt BUILD ${moved}/build)
expect("sources without git built again in a build folder inside" "${moved_built_again}" "${moved_built}")

# ---- 9. Commits of one second ------------------------------------------------
# A commit made in the same second as its parent sorts above it, whatever
# their hashes (the third commit is made again until its hash sorts below
# the second's), and so does a third one of that second; a shallow clone
# whose history ends in that second says that it cannot count them, one
# whose history reaches back past it gives the full clone's version.
set(second ${WORK}/second)
file(MAKE_DIRECTORY ${second})
git(${second} init -q)
commit(${second} ${T1} one)
commit(${second} ${T2} two)
head_hash(two_hash ${second})
commit(${second} ${T2} three)
foreach(_try RANGE 1 200)
  head_hash(three_hash ${second})
  if(three_hash STRLESS two_hash)
    break()
  endif()
  set(ENV{GIT_COMMITTER_DATE} "${T2} +0500")
  set(ENV{GIT_AUTHOR_DATE} "${T2} +0500")
  git(${second} commit -q --amend -m "three, try ${_try}")
  unset(ENV{GIT_COMMITTER_DATE})
  unset(ENV{GIT_AUTHOR_DATE})
endforeach()
if(NOT three_hash STRLESS two_hash)
  message(FATAL_ERROR "no commit whose hash sorts below ${two_hash} was made")
endif()
git(${WORK} clone -q file://${second} second-three)
commit(${second} ${T2} four)
git(${WORK} clone -q file://${second} second-four)
git(${WORK} clone -q --depth 1 file://${second} second-shallow)
commit(${second} ${T3} five)
git(${WORK} clone -q file://${second} second-five)
git(${WORK} clone -q --depth 2 file://${second} second-deep)
git(${WORK}/second-three checkout -q HEAD~1)
version_of(of_two ${WORK}/second-three)
git(${WORK}/second-three checkout -q -)
version_of(of_three ${WORK}/second-three)
version_of(of_four ${WORK}/second-four)
version_of(of_four_shallow ${WORK}/second-shallow)
version_of(of_five ${WORK}/second-five)
version_of(of_five_deep ${WORK}/second-deep)
message(STATUS "one second: ${of_two}, ${of_three}, ${of_four} (shallow ${of_four_shallow}); then ${of_five} "
               "(shallow ${of_five_deep})")
expect("the first commit of its second" "${of_two}" "${NUMBER}~git20261203120000.0.${two_hash}")
expect("the second commit of that second" "${of_three}" "${NUMBER}~git20261203120000.1.${three_hash}")
expect_order("${of_two}" lt "${of_three}")
expect_order("${of_three}" lt "${of_four}")
expect_order("${of_four}" lt "${of_five}")
expect_contains("a shallow clone ending in the commit's second" "${of_four_shallow_LOG}" "CMake Warning")
expect_contains("a shallow clone ending in the commit's second" "${of_four_shallow_LOG}" "same second")
expect("a shallow clone reaching past the commit's second" "${of_five_deep}" "${of_five}")
expect_lacks("a shallow clone reaching past the commit's second" "${of_five_deep_LOG}" "same second")

# ---- 10. The first release, as the build makes it ----------------------------
# A repository that holds no release tag at all has made no release yet:
# its release build is the first release, made with the warning that names
# the commit to tag. A project that includes the build's version.cmake is
# configured and built as tools/bootstrap.sh package does it: what the
# version says shows once (not at the configuration and again at the
# build), and a release the build refuses stops it with that one error,
# not a second one about the version file.
get_filename_component(_programs ${VERSIONS} DIRECTORY)
set(project ${WORK}/project)
file(MAKE_DIRECTORY ${project})
git(${project} init -q)
file(WRITE ${project}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)\n"
           "project(zovlumo VERSION ${NUMBER} LANGUAGES NONE)\ninclude(${_programs}/version.cmake)\n")
set(ENV{GIT_COMMITTER_DATE} "${T1} +0500")
set(ENV{GIT_AUTHOR_DATE} "${T1} +0500")
git(${project} add CMakeLists.txt)
git(${project} commit -q -m "the project")
unset(ENV{GIT_COMMITTER_DATE})
unset(ENV{GIT_AUTHOR_DATE})
execute_process(COMMAND ${GIT} -C ${project} rev-parse HEAD OUTPUT_VARIABLE project_hash
                OUTPUT_STRIP_TRAILING_WHITESPACE)
version_of(first ${project} RELEASE ON)
expect("the first release's exit code" "${first_RESULT}" 0)
expect("the first release" "${first}" "${NUMBER}")
expect_contains("the first release" "${first_LOG}" "CMake Warning")
expect_contains("the first release" "${first_LOG}" "first release")
expect_contains("the first release" "${first_LOG}" "git tag -a v${NUMBER} -m \"Release ${NUMBER}\" ${project_hash}")
expect_lacks("the first release" "${first_LOG}" "cannot tell")
version_of(before_first ${project})
expect_contains("a development build before the first release" "${before_first_LOG}" "holds no release tag")
expect_order("${before_first}" lt "${first}")

# configure_and_build(<variable> <source> <build folder> [<release file>]):
# configures and builds as tools/bootstrap.sh package does; sets <variable>
# to what both printed, <variable>_RESULT to the first failing exit code
# (0 when both passed).
find_program(NINJA ninja)
function(configure_and_build variable source build)
  set(_env ${CMAKE_COMMAND} -E env --unset=ZOVLUMO_RELEASE_CONFIG)
  if(ARGV3)
    set(_env ${CMAKE_COMMAND} -E env ZOVLUMO_RELEASE_CONFIG=${ARGV3})
  endif()
  set(_generator)
  if(NINJA)
    set(_generator -G Ninja)
  endif()
  execute_process(COMMAND ${_env} ${CMAKE_COMMAND} -S ${source} -B ${build} ${_generator}
                  RESULT_VARIABLE _result OUTPUT_VARIABLE _log ERROR_VARIABLE _log)
  if(_result EQUAL 0)
    execute_process(COMMAND ${_env} ${CMAKE_COMMAND} --build ${build}
                    RESULT_VARIABLE _result OUTPUT_VARIABLE _built ERROR_VARIABLE _built)
    string(APPEND _log "${_built}")
  endif()
  set(${variable} "${_log}" PARENT_SCOPE)
  set(${variable}_RESULT "${_result}" PARENT_SCOPE)
endfunction()
# occurrences(<variable> <text> <part>): how often <part> is in <text>.
function(occurrences variable text part)
  string(REGEX REPLACE "[ \n]+" " " _text "${text}")
  set(_count 0)
  string(FIND "${_text}" "${part}" _at)
  while(_at GREATER_EQUAL 0)
    math(EXPR _count "${_count} + 1")
    string(LENGTH "${part}" _length)
    math(EXPR _at "${_at} + ${_length}")
    string(SUBSTRING "${_text}" ${_at} -1 _text)
    string(FIND "${_text}" "${part}" _at)
  endwhile()
  set(${variable} ${_count} PARENT_SCOPE)
endfunction()
configure_and_build(built ${project} ${WORK}/project-build)
occurrences(_said "${built}" "holds no release tag")
message(STATUS "a development build of a repository without tags: ${_said} warning(s) about it")
expect("a development build" "${built_RESULT}" 0)
expect("how often a build says that the repository holds no release tag" "${_said}" 1)
configure_and_build(released ${project} ${WORK}/project-release ${WORK}/release.conf)
expect("the first release's build" "${released_RESULT}" 0)
file(STRINGS ${WORK}/project-release/package_version.txt _released LIMIT_COUNT 1)
expect("the first release's package version" "${_released}" "${NUMBER}")
occurrences(_said "${released}" "git tag -a v${NUMBER}")
expect("how often the first release's build names the tag command" "${_said}" 1)
# Refused: the release of a tree with uncommitted changes.
file(WRITE ${project}/extra.c "/* not committed */\n")
configure_and_build(refused ${project} ${WORK}/project-refused ${WORK}/release.conf)
file(REMOVE ${project}/extra.c)
if(refused_RESULT EQUAL 0)
  message(SEND_ERROR "a release of a tree with uncommitted changes was built")
endif()
occurrences(_errors "${refused}" "CMake Error")
expect("errors of a refused release" "${_errors}" 1)
expect_contains("a refused release" "${refused}" "uncommitted changes")
expect_lacks("a refused release" "${refused}" "could not be written")
