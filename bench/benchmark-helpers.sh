# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers of the benchmark scripts, sourced by bench/run-benchmarks.sh,
# bench/run-startup-benchmark.sh and bench/run-giant-entry-benchmark.sh: messages, the
# build, statistics over a file of numbers, the German locale the measurements run in,
# and an X server with a session bus.

log() { printf '\n== %s\n' "$*"; }
die() {
  printf '%s: %s\n' "$(basename "$0")" "$*" >&2
  exit 1
}

# configure_and_build BUILD_DIRECTORY "CMAKE OPTIONS OF A NEW DIRECTORY" TARGET...
# Configures a new build directory once with the preset "benchmarks" and the given
# options; an existing one keeps its options. Benchmarks are switched on either way.
configure_and_build() {
  local build_dir=$1 first_options=$2
  shift 2
  log "Building in $build_dir"
  local options=(-DDARVELIO_BUILD_BENCHMARKS=ON)
  # shellcheck disable=SC2206  # the options are words
  [[ -f $build_dir/CMakeCache.txt ]] || options+=(--preset benchmarks $first_options)
  cmake -S "$source_dir" -B "$build_dir" "${options[@]}" >/dev/null
  cmake --build "$build_dir" -j"${DARVELIO_JOBS:-2}" --target "$@"
}

# A field "name=value" of a line of key=value pairs: field NAME FILE
field() { sed -n "s/.*\\b$1=\\([^ ]*\\).*/\\1/p" "$2"; }

# Statistics of the numbers on standard input, one a line.
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR) printf "%.3f\n", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
minimum() { sort -g | head -n 1; }
maximum() { sort -g | tail -n 1; }

# Runs a command once with its standard output in the file $timed_output and prints
# its wall time in milliseconds.
timed_ms() {
  local start=$EPOCHREALTIME
  "$@" >"$timed_output"
  local end=$EPOCHREALTIME
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f\n", (e - s) * 1000 }'
}

# Makes sure that the locale $locale_name (de_DE.UTF-8) exists, generating it when
# the system lacks it; stops the script with the reason when that is not possible.
require_german_locale() {
  has_german_locale() { locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; }
  has_german_locale && return 0
  log "Generating the locale $locale_name"
  command -v localedef >/dev/null || die "the locale $locale_name is missing and localedef is not installed (Debian package locales)"
  [[ -f /usr/share/i18n/locales/de_DE ]] || die "the locale $locale_name is missing and so is its source /usr/share/i18n/locales/de_DE (Debian package locales)"
  local output status=0
  output=$(localedef -i de_DE -f UTF-8 "$locale_name" 2>&1) || status=$?
  # localedef exits with 1 also when it has only warned and written the locale.
  if ! has_german_locale; then
    printf '%s\n' "$output" >&2
    die "cannot generate the locale $locale_name: localedef exited with status $status$([[ $(id -u) -eq 0 ]] || echo ' (it has to run as root)')"
  fi
}

# start_x_and_bus DIRECTORY: starts an Xvfb server (1280x800x24) on a free display and a
# session bus, with their logs and the bus's address in DIRECTORY; sets display,
# bus_address, xvfb_pid and bus_pid. stop_x_and_bus ends both.
xvfb_pid=
bus_pid=
start_x_and_bus() {
  local directory=$1 number try
  display=
  for number in $(seq 90 199); do
    [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]] || { display=:$number; break; }
  done
  [[ -n $display ]] || die "no free X display between :90 and :199"
  log "Starting Xvfb $display and a session bus"
  Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >"$directory/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for ((try = 0; try < 100; try++)); do
    xdpyinfo -display "$display" >/dev/null 2>&1 && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$directory/xvfb.log" >&2; exit 1; }
    sleep 0.1
  done
  xdpyinfo -display "$display" >/dev/null 2>&1 || die "Xvfb $display did not come up"
  # A desktop session has its bus; without one, libdbus would launch a bus for the
  # display on behalf of the first program, a cost no start on a desktop pays.
  dbus-daemon --session --nofork --print-address=3 3>"$directory/bus.address" 2>"$directory/bus.log" &
  bus_pid=$!
  for ((try = 0; try < 100; try++)); do
    [[ ! -s $directory/bus.address ]] || break
    kill -0 "$bus_pid" 2>/dev/null || die "the session bus did not start"
    sleep 0.1
  done
  bus_address=$(cat "$directory/bus.address")
  [[ -n $bus_address ]] || die "the session bus gave no address"
}
stop_x_and_bus() {
  [[ -z $bus_pid ]] || { kill "$bus_pid" 2>/dev/null; wait "$bus_pid" 2>/dev/null; } || true
  [[ -z $xvfb_pid ]] || { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; } || true
}
