# The two commands a new machine needs: `make run` and `make test`.
PRESET := default
BUILD := build/$(PRESET)

.PHONY: all setup build run test bench clean

all: build

setup:
	@sh scripts/setup

build: setup
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET)

run: build
	@if [ -z "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ]; then \
	  echo "ossiby: no display to open the game's window on (DISPLAY is not set); run it from a desktop session"; exit 1; fi
	@$(BUILD)/ui/ossiby

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure

bench: build
	@sh scripts/setup xvfb xauth
	@sh bench/run $(BUILD)

clean:
	rm -rf build
