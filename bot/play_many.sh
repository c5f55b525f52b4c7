#!/usr/bin/env bash
# Plays N seeded missions with the bot and prints its counts; exits non-zero when a check failed.
#   bot/play_many.sh N [FIRST_SEED] [ACTIONS_PER_MISSION]
# The bot is taken from $MARROWBY_BUILD_DIR (default: build); for the sanitizer build:
#   MARROWBY_BUILD_DIR=build-san ASAN_OPTIONS=detect_leaks=0 bot/play_many.sh 1000
set -euo pipefail
cd "$(dirname "$0")/.."
missions="${1:?usage: bot/play_many.sh N [FIRST_SEED] [ACTIONS_PER_MISSION]}"
first_seed="${2:-1}"
actions="${3:-1000}"
bot="${MARROWBY_BUILD_DIR:-build}/bot/marrowby_bot"
if [ ! -x "$bot" ]; then
  echo "play_many.sh: $bot is not built (cmake --build ${MARROWBY_BUILD_DIR:-build} --target marrowby_bot)" >&2
  exit 2
fi
exec "$bot" --seed "$first_seed" --missions "$missions" --actions "$actions" --keep-going
