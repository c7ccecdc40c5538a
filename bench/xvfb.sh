# An X server without a GPU for the window measurements, sourced by
# bench/window.sh and bench/shots.sh.
#   need_xvfb            installs Xvfb and xdotool when they are missing
#   start_xvfb WORKDIR   starts one on a display nobody uses (from :99 on,
#                        or from $XVFB_FROM), 2560x2560 (the colouring
#                        screen's tallest and widest shapes fit), and sets
#                        DISPLAY and xvfb_pid (the caller stops it)

need_xvfb() {
  local need=()
  command -v Xvfb >/dev/null || need+=(xvfb)
  command -v xdotool >/dev/null || need+=(xdotool)
  [ ${#need[@]} -gt 0 ] || return 0
  echo "Installing: ${need[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq || true
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}" >/dev/null
}

start_xvfb() {
  local display=${XVFB_FROM:-99}
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 2560x2560x24 -nolisten tcp >"$1/xvfb.log" 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$display"
  for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
}
