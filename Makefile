# The two commands a new machine needs: `make run` and `make test`.
PRESET := default
BUILD := build/$(PRESET)

.PHONY: all setup configure build run test fuzz bench clean install package screenshot pot

all: build

setup:
	@sh scripts/setup

# Building and playing need only the build set of packages; a tree first
# configured here has no tests (make test switches them on).
configure: setup
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake --preset $(PRESET) -DBUILD_TESTING=OFF >/dev/null

build: configure
	@cmake --build --preset $(PRESET)

run: build
	@if [ -z "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ]; then \
	  echo "ossiby: no display to open the game's window on (DISPLAY is not set); run it from a desktop session"; exit 1; fi
	@$(BUILD)/ui/ossiby

# The whole suite twice: the normal build, then everything again under
# AddressSanitizer, LeakSanitizer and UBSan (build/asan); both always run,
# and either failing fails the target.
test:
	@sh scripts/setup test
	@cmake --preset $(PRESET) -DBUILD_TESTING=ON >/dev/null
	@cmake --build --preset $(PRESET)
	@status=0; \
	(cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure) || status=1; \
	echo "ossiby: the same suite under AddressSanitizer, LeakSanitizer and UBSan (build/asan)"; \
	{ cmake --preset asan >/dev/null && cmake --build --preset asan && ctest --preset asan; } || status=1; \
	exit $$status

# Each fuzz target for FUZZ_SECONDS under libFuzzer (clang), new inputs into build/fuzz/out.
FUZZ_SECONDS ?= 60
fuzz:
	@sh scripts/setup clang libclang-rt-14-dev
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	@sh tests/fuzz/run build/fuzz $(FUZZ_SECONDS)

bench: configure
	@sh scripts/setup bench
	@cmake --build --preset $(PRESET) --target all ossiby_bench
	@sh bench/run $(BUILD)

# make install PREFIX=... DESTDIR=...: the program, its menu entry, icon and metadata.
PREFIX ?= /usr/local
install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

package: build
	@sh scripts/setup package
	@cd $(BUILD) && cpack -G DEB

# The window mid-round and with About shown, on Xvfb, into build/; the round
# one becomes docs/screenshot.png.
screenshot: configure
	@sh scripts/setup screenshot
	@cmake --build --preset $(PRESET) --target ossiby_screenshot
	@xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" $(BUILD)/tools/ossiby_screenshot build
	@cp build/screenshot-round.png docs/screenshot.png
	@echo "ossiby: build/screenshot-round.png, build/screenshot-about.png; copied the round to docs/screenshot.png"

# The translators' template from the texts marked in the sources, merged
# into each catalogue (new texts arrive untranslated, to be translated).
pot: setup
	@sh po/make-pot po/ossiby.pot
	@for po in po/*.po; do msgmerge --quiet --update --backup=off "$$po" po/ossiby.pot; done
	@echo "ossiby: po/ossiby.pot made; po/*.po merged with it"

clean:
	rm -rf build
