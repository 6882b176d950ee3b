# The Debian package's version of a build. The program's own version is the
# project's dotted number (project(... VERSION), ZovVersion.h): the software
# update compares it. The package's version tells every build apart and is
# ordered as apt orders versions, the same from every clone and every
# builder:
#   the release                        <number>                              1.2.22
#   a commit before the release        <number>~git<UTC time>.<n>.<hash>     1.2.22~git20261215184100.0.4f0c2a9e1b
#   a commit after the release         <number>+git<UTC time>.<n>.<hash>     1.2.22+git20261217090000.0.77ab01c3d2
#   uncommitted changes                <commit's version>.dirty<seconds>     1.2.22~git20261215184100.0.4f0c2a9e1b.dirty1797416100
#   a source tarball (git archive)     <commit's version, n 0>.src           1.2.22~git20261215184100.0.4f0c2a9e1b.src
#   other sources without git          <number>~~src<UTC time>               1.2.22~~src20261216101500
#   update settings of its own         <development version>.u<digest>       1.2.22~git20261215184100.0.4f0c2a9e1b.u3f09a2c1
# The time is the commit's own (its committer time, in UTC), which every
# clone has, shallow or full, so the builds of a branch are ordered by when
# their commits were made. <n> counts the commits of that same second among
# the commit's history (0 for the first, almost always): a commit made in
# the second of its parent sorts above it, whatever their hashes; the hash
# keeps two unrelated commits of one second apart. A shallow clone whose
# history ends in that second cannot count and says so.
# "~" sorts below the end of a version and "+" above it, so a commit before
# the release of its number lies between the release before (1.2.21) and
# that release, which installs over it, and a commit after the release
# (made later than the commit the tag v<number> names) lies between the
# release and the next number. A build of the tagged commit itself stays
# below its release. A tree with uncommitted changes extends its commit's
# version by the time of its sources (in seconds since 1970, which keeps
# the package's file name within the length Debian's checker allows): above
# the commit, below the next one. A source tarball made with git archive
# names its commit in SOURCE_COMMIT (filled in through export-subst,
# .gitattributes) and takes that commit's version, however late it is
# unpacked. Any other tree without git (a copied source tree) cannot tell
# its commit: it sorts below every build of a commit of its number ("~~"),
# so it never sorts above newer code; among such trees the time of its
# sources (SOURCE_DATE_EPOCH where set) orders them, found afresh at every
# build: other sources put into the folder get their own version. The time of the sources is the newest change of
# their files and folders as this disk saw it (the later of modification
# and status change time, _zov_change_time): it never goes back for newer
# sources, also when the newer of two changes is undone, a file removed or
# an older file put back with its old time (cp -p, tar), which the time a
# file claims alone would not show. (A tree without git unpacked twice thus
# gets two versions; SOURCE_DATE_EPOCH gives one.)
# A development build with update settings (servers or keys: a staging
# build) ends in a digest of them, so it is never taken for the plain build
# of its commit, nor for a build with other settings.
#
# git runs with safe.directory naming the source folder: root building a
# user's clone (su -) reads it as the user would. (The build runs the tree's
# own CMake code anyway, so its repository is trusted as far as its
# sources.) A .git that is there but cannot be read is said in a warning;
# so are uncommitted changes, and a clone that cannot tell whether the
# release of its number is out: its tag is not there, and it is shallow or
# holds no release tag at all (also when cloned with --no-tags).
#
# A release is made only when the release file says so (ZOVLUMO_RELEASE=ON,
# release_settings.cmake); a build with another server and key is a
# development build. A release of a tree with uncommitted changes, of a tree
# whose .git cannot be read, of another commit than the one its tag
# v<number> names, or of a clone that cannot tell (shallow, or cloned with
# --no-tags and holding no release tag, and without that tag) is refused:
# the same number would name two programs; the error says what helps (git
# fetch --unshallow, unsetting the remote's tagopt), as the tag is made only
# after the release is built and fetching it cannot. A --no-tags clone
# holding release tags (fetched later) counts as a full clone. A full clone of a repository that holds no release tag at all
# makes its first release. Before the tag is made (the release is built
# first, then tagged) the build says in a warning which commit the tag must
# name.
#
# zov_package_version(<variable> <number> <source folder> <release: ON|OFF>
#                     [<build folder> [<update settings digest>]])
# sets <variable>, <variable>_DATE (YYYY-MM-DD: the commit's date, or
# SOURCE_DATE_EPOCH's, for the manual page) and <variable>_EPOCH (that time
# in seconds since 1970, the newest change's in a changed tree: the time of
# every file in the package) in the caller's scope. Files in
# the build folder, when it lies in the source tree, are no changes.
# zov_package_is_release(<variable>) sets <variable> ON for a release build
# (release_settings.cmake, read before); zov_update_settings_digest(<variable>)
# the digest of its update settings (empty without any).
#
# Run as a script it writes the version into a file, the date into another
# and the time into a third, each touched only when it changed (the build runs it every time,
# so that a new commit gives a new version without configuring again, and
# what depends on the files, the manual page and the package, is made again
# only then):
#   cmake -DNUMBER=<number> -DSOURCE=<folder> -DBUILD=<folder> -DRELEASE=<ON|OFF>
#         [-DUPDATE_SETTINGS=<digest>] -DOUTPUT=<file> [-DDATE_OUTPUT=<file>]
#         [-DEPOCH_OUTPUT=<file>] -P package_version.cmake

# Run as a script of its own (the build runs it so), with the policies of
# the CMake the project asks for: among them, file(GLOB_RECURSE) follows no
# link.
if(CMAKE_SCRIPT_MODE_FILE AND CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_policy(VERSION 3.25)
endif()

# _zov_git(<variable> <source folder> <argument>...): git's output in
# <variable>, its exit code in <variable>_RESULT and its error output in
# <variable>_ERROR. Times in UTC; nothing of the repository is written
# (no optional locks: root never leaves files of its own in a user's clone).
function(_zov_git variable source)
  get_filename_component(_real "${source}" REALPATH)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=GIT_DIR --unset=GIT_WORK_TREE --unset=GIT_INDEX_FILE
            --unset=GIT_OBJECT_DIRECTORY --unset=GIT_CEILING_DIRECTORIES TZ=UTC GIT_OPTIONAL_LOCKS=0
            "${ZOV_GIT_EXECUTABLE}" -c "safe.directory=${source}" -c "safe.directory=${_real}"
            -C "${source}" ${ARGN}
    RESULT_VARIABLE _result OUTPUT_VARIABLE _out ERROR_VARIABLE _error
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
  set(${variable} "${_out}" PARENT_SCOPE)
  set(${variable}_RESULT "${_result}" PARENT_SCOPE)
  set(${variable}_ERROR "${_error}" PARENT_SCOPE)
endfunction()

# _zov_format_time(<variable> <unix time> <format>): the time in UTC.
function(_zov_format_time variable seconds format)
  set(_saved "$ENV{SOURCE_DATE_EPOCH}")
  set(_had OFF)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(_had ON)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${seconds}")
  string(TIMESTAMP _text "${format}" UTC)
  if(_had)
    set(ENV{SOURCE_DATE_EPOCH} "${_saved}")
  else()
    unset(ENV{SOURCE_DATE_EPOCH})
  endif()
  set(${variable} "${_text}" PARENT_SCOPE)
endfunction()

# _zov_change_time(<variable> <folder> <path>...): the newest time at which
# any of the paths (relative to the folder) changed, in seconds since 1970:
# the later of its modification time and its status change time (ctime),
# which the system sets whenever the file is written, put back (also with an
# older modification time, as cp -p, tar or an editor's undo do) or renamed,
# and for a folder whenever an entry is added or removed. It never goes back
# while the files stay on this disk. Links are not followed; a path that is
# gone counts with its folder, which is among the paths. Empty when none can
# be read.
function(_zov_change_time variable folder)
  find_program(ZOV_STAT_EXECUTABLE stat)
  set(_newest "")
  set(_paths ${ARGN})
  list(LENGTH _paths _count)
  set(_at 0)
  while(_at LESS _count AND ZOV_STAT_EXECUTABLE)
    list(SUBLIST _paths ${_at} 400 _chunk)
    math(EXPR _at "${_at} + 400")
    execute_process(COMMAND "${ZOV_STAT_EXECUTABLE}" -c "%Y %Z" -- ${_chunk}
                    WORKING_DIRECTORY "${folder}" OUTPUT_VARIABLE _out ERROR_QUIET)
    string(REGEX MATCHALL "[0-9]+" _times "${_out}")
    foreach(_time IN LISTS _times)
      if(_newest STREQUAL "" OR _time GREATER _newest)
        set(_newest "${_time}")
      endif()
    endforeach()
  endwhile()
  set(${variable} "${_newest}" PARENT_SCOPE)
endfunction()

# _zov_with_folders(<variable> <path>...): the paths, the folders that hold
# them up to the top (".") and nothing twice: a file removed from a folder
# changes the folder.
function(_zov_with_folders variable)
  set(_all . ${ARGN})
  set(_folders "")
  foreach(_path IN LISTS ARGN)
    get_filename_component(_up "${_path}" DIRECTORY)
    while(NOT _up STREQUAL "" AND NOT _up IN_LIST _folders)
      list(APPEND _folders "${_up}")
      get_filename_component(_up "${_up}" DIRECTORY)
    endwhile()
  endforeach()
  list(APPEND _all ${_folders})
  list(REMOVE_DUPLICATES _all)
  set(${variable} "${_all}" PARENT_SCOPE)
endfunction()

# _zov_build_inside(<variable> <source folder> <build folder>): the build
# folder's path relative to the source folder when it lies inside it, else
# empty.
function(_zov_build_inside variable source build)
  set(_inside "")
  if(NOT build STREQUAL "")
    get_filename_component(_build_real "${build}" REALPATH)
    get_filename_component(_source_real "${source}" REALPATH)
    file(RELATIVE_PATH _inside "${_source_real}" "${_build_real}")
    if(_inside MATCHES "^\\.\\./" OR _inside STREQUAL "..")
      set(_inside "")
    endif()
  endif()
  set(${variable} "${_inside}" PARENT_SCOPE)
endfunction()

# _zov_newest_source(<variable> <source folder> <build folder>): the time
# of the sources of a tree without git (_zov_change_time): of every file and
# folder in it, leaving out build folders (the one given, and any that holds
# a CMakeCache.txt) and a .git.
function(_zov_newest_source variable source build)
  file(GLOB_RECURSE _caches LIST_DIRECTORIES false "${source}/*/CMakeCache.txt")
  set(_skip "${source}/.git")
  _zov_build_inside(_inside "${source}" "${build}")
  if(NOT _inside STREQUAL "")
    list(APPEND _skip "${source}/${_inside}")
  endif()
  foreach(_cache IN LISTS _caches)
    get_filename_component(_folder "${_cache}" DIRECTORY)
    list(APPEND _skip "${_folder}")
  endforeach()
  file(GLOB_RECURSE _entries LIST_DIRECTORIES true "${source}/*")
  set(_paths .)
  foreach(_entry IN LISTS _entries)
    set(_left_out OFF)
    foreach(_prefix IN LISTS _skip)
      string(FIND "${_entry}/" "${_prefix}/" _at)
      if(_at EQUAL 0)
        set(_left_out ON)
        break()
      endif()
    endforeach()
    if(NOT _left_out)
      file(RELATIVE_PATH _relative "${source}" "${_entry}")
      list(APPEND _paths "${_relative}")
    endif()
  endforeach()
  _zov_change_time(_newest "${source}" ${_paths})
  if(_newest STREQUAL "")
    string(TIMESTAMP _newest "%s" UTC)
  endif()
  set(${variable} "${_newest}" PARENT_SCOPE)
endfunction()

# _zov_warning(<text>...): the texts, joined, as a warning, unless
# ZOV_PACKAGE_VERSION_QUIET is set where zov_package_version is called (the
# configuration, whose build says the same again; an error is said always).
function(_zov_warning)
  set(_text "")
  math(EXPR _last "${ARGC} - 1")
  foreach(_i RANGE ${_last})
    string(APPEND _text "${ARGV${_i}}")
  endforeach()
  if(NOT ZOV_PACKAGE_VERSION_QUIET)
    message(WARNING "${_text}")
  endif()
endfunction()

function(zov_package_version variable number source release)
  set(_build "${ARGV4}")
  set(_settings "${ARGV5}")
  get_filename_component(_source_real "${source}" REALPATH)
  find_program(ZOV_GIT_EXECUTABLE git)
  set(_unreadable "")
  set(_repository OFF)
  if(ZOV_GIT_EXECUTABLE)
    # Only the source folder's own repository counts, not one that happens
    # to hold a copied source tree.
    _zov_git(_top "${source}" rev-parse --show-toplevel)
    set(_top_real "")
    if(_top_RESULT EQUAL 0 AND NOT _top STREQUAL "")
      get_filename_component(_top_real "${_top}" REALPATH)
    endif()
    if(_top_real STREQUAL _source_real)
      _zov_git(_head "${source}" log -1 "--format=%H %ct %cd" "--date=format-local:%Y%m%d%H%M%S" HEAD)
      if(_head_RESULT EQUAL 0 AND _head MATCHES "^([0-9a-f]+) ([0-9]+) ([0-9]+)$")
        set(_repository ON)
        set(_hash "${CMAKE_MATCH_1}")
        set(_head_seconds "${CMAKE_MATCH_2}")
        set(_head_time "${CMAKE_MATCH_3}")
        string(SUBSTRING "${_hash}" 0 10 _short)
      else()
        set(_unreadable "${_head_ERROR}")
      endif()
    elseif(EXISTS "${source}/.git")
      set(_unreadable "${_top_ERROR}")
    endif()
  elseif(EXISTS "${source}/.git")
    set(_unreadable "git is not installed")
  endif()
  if(NOT _repository AND EXISTS "${source}/.git")
    if(_unreadable STREQUAL "")
      set(_unreadable "git names no commit there")
    endif()
    set(_what "the git repository of ${source} cannot be read (${_unreadable})")
    if(release)
      message(FATAL_ERROR "${_what}: a release is made only of a commit the build can check")
    endif()
    _zov_warning("${_what}: this build's package is versioned as sources without git, below every "
                    "build of a commit of its number")
  endif()

  if(_repository)
    # Uncommitted changes: tracked files changed, untracked ones (not
    # ignored), outside a build folder in the tree.
    set(_pathspec "")
    _zov_build_inside(_inside "${source}" "${_build}")
    if(NOT _inside STREQUAL "")
      set(_pathspec -- . ":(exclude)${_inside}")
    endif()
    _zov_git(_status "${source}" status --porcelain --untracked-files=all ${_pathspec})
    if(NOT _status_RESULT EQUAL 0)
      set(_what "the changes in ${source} cannot be read (${_status_ERROR})")
      if(release)
        message(FATAL_ERROR "${_what}: a release is made only of a commit the build can check")
      endif()
      _zov_warning("${_what}: this build's package is versioned as its commit")
      set(_status "")
    endif()
    string(REPLACE "\n" ";" _changes "${_status}")
    list(LENGTH _changes _changed)
    set(_dirty "")
    if(_changed GREATER 0)
      # The time of the tree's sources: of every file git sees in it
      # (committed or not, not ignored) and their folders, so that undoing
      # the newer of two changes, putting back an older file or removing one
      # moves it forward, never back.
      _zov_git(_files "${source}" -c core.quotePath=false ls-files --cached --others --exclude-standard
               ${_pathspec})
      string(REPLACE "\n" ";" _files "${_files}")
      _zov_with_folders(_files ${_files})
      _zov_change_time(_dirty "${source}" ${_files})
      if(_dirty STREQUAL "")
        string(TIMESTAMP _dirty "%s" UTC)
      endif()
      list(SUBLIST _changes 0 5 _some)
      list(JOIN _some "\n  " _some)
      set(_what "${source} has uncommitted changes in ${_changed} file(s), among them:\n  ${_some}")
      if(release)
        message(FATAL_ERROR "${_what}\nA release is made only of a commit: commit the changes, or "
                            "put them aside (git stash), and build again.")
      endif()
      _zov_warning("${_what}\nThis build's package gets a version of its own, above its commit's; "
                      "no one else can build it again.")
    endif()

    # Commits of the commit's own second among its history, itself
    # included: each later commit of that second has the earlier ones among
    # its ancestors, so it counts more of them. A shallow clone counts what
    # it has; where its history ends in that second (or after it), commits
    # of the second may be missing.
    _zov_git(_shallow "${source}" rev-parse --is-shallow-repository)
    set(_is_shallow OFF)
    if(_shallow STREQUAL "true")
      set(_is_shallow ON)
    endif()
    _zov_git(_same "${source}" rev-list --count "--since-as-filter=${_head_seconds}" "--until=${_head_seconds}" HEAD --)
    set(_earlier 0)
    if(_same_RESULT EQUAL 0 AND _same MATCHES "^[0-9]+$" AND _same GREATER 0)
      math(EXPR _earlier "${_same} - 1")
    endif()
    if(_is_shallow)
      set(_cut_short OFF)
      _zov_git(_shallow_file "${source}" rev-parse --git-path shallow)
      if(NOT IS_ABSOLUTE "${_shallow_file}")
        set(_shallow_file "${source}/${_shallow_file}")
      endif()
      set(_ends "")
      if(EXISTS "${_shallow_file}")
        file(STRINGS "${_shallow_file}" _ends REGEX "^[0-9a-f]+$")
      endif()
      if(_ends)
        _zov_git(_end_times "${source}" log --no-walk=unsorted "--format=%ct" ${_ends} --)
        string(REPLACE "\n" ";" _end_times "${_end_times}")
        foreach(_end_time IN LISTS _end_times)
          if(_end_time MATCHES "^[0-9]+$" AND _end_time GREATER_EQUAL _head_seconds)
            set(_cut_short ON)
          endif()
        endforeach()
      endif()
      if(_cut_short AND NOT release)
        _zov_warning("${source} is a shallow clone whose history ends in the second of this commit: it "
                        "cannot count the commits made before it in that same second, so this build's "
                        "package may sort below the package of such a commit. Fetch more of the history "
                        "(git fetch --deepen=50) and build again.")
      endif()
    endif()

    # The release's tag: v<number>, the commit it was made of.
    set(_tag_hash "")
    _zov_git(_tag "${source}" log -1 "--format=%H %ct" "refs/tags/v${number}^{commit}" --)
    if(_tag_RESULT EQUAL 0 AND _tag MATCHES "^([0-9a-f]+) ([0-9]+)$")
      set(_tag_hash "${CMAKE_MATCH_1}")
      set(_tag_seconds "${CMAKE_MATCH_2}")
    endif()
    # Without the tag: is the release not out yet, or is the tag merely not
    # in this clone? A shallow clone, and one without any release tag (or
    # told to fetch none, git clone --no-tags), cannot tell.
    # A clone that holds release tags has fetched them, whatever its
    # remote's tag setting says now (a --no-tags clone whose tags were
    # fetched later, git fetch --tags): it knows as much as a full clone.
    # What helps a clone that cannot tell is said with the error: the
    # release is built before its tag is made, so fetching the tag cannot.
    set(_blind "")
    set(_first OFF)
    set(_fetch "git fetch origin tag v${number}")
    set(_remedy "")
    if(_tag_hash STREQUAL "")
      if(_is_shallow)
        set(_blind "is a shallow clone without the tag v${number}")
        set(_fetch "git fetch --depth 1 origin tag v${number}")
        string(CONCAT _remedy "A shallow clone cannot tell while it is shallow: fetch the whole history and "
                      "the tags (git fetch --unshallow --tags origin) and build again.")
      else()
        _zov_git(_tag_options "${source}" config --get-regexp "^remote\\..*\\.tagopt$")
        _zov_git(_release_tags "${source}" for-each-ref --count=1 "--format=%(refname)" "refs/tags/v*")
        # The settings that keep tags away: "remote.<name>.tagopt --no-tags".
        string(REGEX MATCHALL "remote\\.[^\n]*\\.tagopt --no-tags" _no_tags "${_tag_options}")
        set(_unset "")
        foreach(_option IN LISTS _no_tags)
          string(REGEX REPLACE " --no-tags$" "" _option "${_option}")
          string(APPEND _unset "git config --unset ${_option}; ")
        endforeach()
        if(NOT _release_tags STREQUAL "")
          # Release tags of its own, but not v<number>: not released yet.
        elseif(NOT _no_tags STREQUAL "")
          string(CONCAT _blind "fetches no tags (cloned with --no-tags) and holds no release tag (v<number>) "
                        "at all, so neither v${number}")
          string(CONCAT _remedy "Let it fetch tags as a full clone does, fetch them and build again "
                        "(${_unset}git fetch --tags origin): a repository without any release tag then makes "
                        "its first release.")
        else()
          # A clone takes every tag of its repository, and each later fetch
          # the tags of what it fetched: a repository with none has made no
          # release yet. A development build says so all the same (the clone
          # may be older than the first tag); a release is its first.
          set(_blind "holds no release tag (v<number>) at all, so neither v${number}")
          set(_first ON)
        endif()
      endif()
    endif()
    if(release)
      if(NOT _tag_hash STREQUAL "" AND NOT _tag_hash STREQUAL _hash)
        message(FATAL_ERROR "release ${number} was made of commit ${_tag_hash} (tag v${number}); this is "
                            "commit ${_hash}. A later commit is released under a new number: raise the "
                            "version in CMakeLists.txt (project(zovlumo VERSION ...)).")
      endif()
      if(NOT _blind STREQUAL "" AND NOT _first)
        message(FATAL_ERROR "${source} ${_blind}: the build cannot tell whether release ${number} was "
                            "already made of another commit. ${_remedy}")
      endif()
      if(_tag_hash STREQUAL "")
        set(_first_note "")
        if(_first)
          string(CONCAT _first_note " (${source} holds no release tag at all: this is its first release. "
                        "Were releases made elsewhere, fetch their tags, git fetch --tags origin, and build "
                        "again)")
        endif()
        _zov_warning("Release ${number} is made of commit ${_hash}, and the tag v${number} is not there "
                        "yet${_first_note}. Once the package is checked, tag this very commit and publish the tag "
                        "(git tag -a v${number} -m \"Release ${number}\" ${_hash}; git push origin "
                        "v${number}) before the package is published: until the tag is there, a build of "
                        "any other commit with this number is taken for release ${number} too.")
      endif()
      set(_version "${number}")
    else()
      set(_side "~")
      if(NOT _tag_hash STREQUAL "")
        if(NOT _tag_hash STREQUAL _hash AND _head_seconds GREATER_EQUAL _tag_seconds)
          set(_side "+")
        endif()
      elseif(NOT _blind STREQUAL "")
        _zov_warning("${source} ${_blind}: if release ${number} is out, this build's package sorts "
                        "below it. Fetch the tag (${_fetch}) and build again.")
      endif()
      set(_version "${number}${_side}git${_head_time}.${_earlier}.${_short}")
      if(NOT _dirty STREQUAL "")
        string(APPEND _version ".dirty${_dirty}")
      endif()
    endif()
    string(REGEX REPLACE "^([0-9][0-9][0-9][0-9])([0-9][0-9])([0-9][0-9]).*" "\\1-\\2-\\3" _date "${_head_time}")
    set(_epoch "${_head_seconds}")
    if(NOT _dirty STREQUAL "" AND _dirty GREATER _head_seconds)
      set(_epoch "${_dirty}")
    endif()
  else()
    # A source tarball made with git archive names its commit in
    # SOURCE_COMMIT ("<hash> <committer time>", filled in through the
    # export-subst attribute): it takes its commit's version, <n> counted as
    # 0 (an archive cannot count), with ".src", however late it is unpacked.
    # Any other tree without git (a copy, the stamp not filled in) sorts
    # below every build of a commit of its number ("~~"), ordered among such
    # trees by the time of its sources: when it was unpacked or copied says
    # nothing of how new its code is.
    set(_stamp "")
    if(EXISTS "${source}/SOURCE_COMMIT" AND NOT IS_SYMLINK "${source}/SOURCE_COMMIT"
       AND NOT IS_DIRECTORY "${source}/SOURCE_COMMIT")
      file(STRINGS "${source}/SOURCE_COMMIT" _stamp LIMIT_COUNT 1 LIMIT_INPUT 256)
    endif()
    set(_stamped OFF)
    if(_stamp MATCHES "^([0-9a-f]+) ([0-9]+)$")
      set(_stamp_hash "${CMAKE_MATCH_1}")
      set(_seconds "${CMAKE_MATCH_2}")
      string(LENGTH "${_stamp_hash}" _length)
      if(_length GREATER_EQUAL 40)
        set(_stamped ON)
        string(SUBSTRING "${_stamp_hash}" 0 10 _short)
      endif()
    endif()
    if(NOT _stamped)
      if(DEFINED ENV{SOURCE_DATE_EPOCH} AND "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
        set(_seconds "$ENV{SOURCE_DATE_EPOCH}")
      else()
        _zov_newest_source(_seconds "${source}" "${_build}")
      endif()
    endif()
    _zov_format_time(_now "${_seconds}" "%Y%m%d%H%M%S")
    if(release)
      _zov_warning("release ${number} is made of sources without git: the build cannot check that they "
                      "are the commit of the tag v${number}")
      set(_version "${number}")
    elseif(_stamped)
      set(_version "${number}~git${_now}.0.${_short}.src")
    else()
      set(_version "${number}~~src${_now}")
    endif()
    string(REGEX REPLACE "^([0-9][0-9][0-9][0-9])([0-9][0-9])([0-9][0-9]).*" "\\1-\\2-\\3" _date "${_now}")
    set(_epoch "${_seconds}")
  endif()
  if(NOT release AND NOT _settings STREQUAL "")
    string(APPEND _version ".u${_settings}")
  endif()
  if(DEFINED ENV{SOURCE_DATE_EPOCH} AND "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    _zov_format_time(_date "$ENV{SOURCE_DATE_EPOCH}" "%Y-%m-%d")
    set(_epoch "$ENV{SOURCE_DATE_EPOCH}")
  endif()
  set(${variable} "${_version}" PARENT_SCOPE)
  set(${variable}_DATE "${_date}" PARENT_SCOPE)
  set(${variable}_EPOCH "${_epoch}" PARENT_SCOPE)
endfunction()

# zov_update_settings_digest(<variable>): the first eight hex digits of the
# SHA-256 of the update settings (release_settings.cmake, read before), or
# empty when none is set.
function(zov_update_settings_digest variable)
  set(_text "")
  set(_any OFF)
  foreach(_name IN LISTS ZOVLUMO_RELEASE_SETTING_NAMES)
    string(APPEND _text "${_name}=${${_name}}\n")
    if(NOT "${${_name}}" STREQUAL "")
      set(_any ON)
    endif()
  endforeach()
  set(_digest "")
  if(_any)
    string(SHA256 _digest "${_text}")
    string(SUBSTRING "${_digest}" 0 8 _digest)
  endif()
  set(${variable} "${_digest}" PARENT_SCOPE)
endfunction()

function(zov_package_is_release variable)
  if(ZOVLUMO_RELEASE)
    if("${ZOVLUMO_SOFTWARE_UPDATE_SERVER}" STREQUAL "" OR "${ZOVLUMO_SOFTWARE_PUBLIC_KEY}" STREQUAL "")
      message(FATAL_ERROR "ZOVLUMO_RELEASE=ON, but ZOVLUMO_SOFTWARE_UPDATE_SERVER and "
                          "ZOVLUMO_SOFTWARE_PUBLIC_KEY are not both set: a release takes software updates "
                          "(README, \"Making a release\")")
    endif()
    set(${variable} ON PARENT_SCOPE)
  else()
    set(${variable} OFF PARENT_SCOPE)
  endif()
endfunction()

# _zov_write_if_changed(<file> <text>)
function(_zov_write_if_changed file text)
  set(_old "")
  if(EXISTS "${file}")
    file(READ "${file}" _old)
  endif()
  if(NOT _old STREQUAL "${text}")
    file(WRITE "${file}" "${text}")
  endif()
endfunction()

# zov_write_package_version(<version file> <date file or ""> <time file or "">
#                           <variable set by zov_package_version>)
function(zov_write_package_version output date_output epoch_output variable)
  _zov_write_if_changed("${output}" "${${variable}}\n")
  if(NOT date_output STREQUAL "")
    _zov_write_if_changed("${date_output}" "${${variable}_DATE}\n")
  endif()
  if(NOT epoch_output STREQUAL "")
    _zov_write_if_changed("${epoch_output}" "${${variable}_EPOCH}\n")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE AND DEFINED OUTPUT)
  if(DEFINED UPDATE_SETTINGS AND NOT UPDATE_SETTINGS MATCHES "^([0-9a-f]+)?$")
    message(FATAL_ERROR "UPDATE_SETTINGS must be a digest of hex digits: ${UPDATE_SETTINGS}")
  endif()
  zov_package_version(_version "${NUMBER}" "${SOURCE}" "${RELEASE}" "${BUILD}" "${UPDATE_SETTINGS}")
  zov_write_package_version("${OUTPUT}" "${DATE_OUTPUT}" "${EPOCH_OUTPUT}" _version)
endif()
