# The two commands a new machine needs: `make run` and `make test`.
PRESET := default
BUILD := build/$(PRESET)

.PHONY: all setup configure build run test fuzz bench clean install package screenshot web web-run web-test web-node pot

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
	echo "ossiby: the browser version in headless Chromium (build/web)"; \
	$(MAKE) --no-print-directory web-test || status=1; \
	exit $$status

# The browser version (web/): the same core compiled to WebAssembly with
# Debian's emscripten and its prebuilt system libraries, into build/web/site
# and the one-file build/web/ossiby.html. Where node is not Debian's,
# emscripten finds Debian's acorn through NODE_PATH.
WEB_BUILD := build/web
WEB_ENV := NODE_PATH=/usr/share/nodejs
# The pinned npm packages (package-lock.json): the QR code library the site
# carries and puppeteer-core for the tests, from the npm registry alone.
NPM_CI := [ web/node_modules/.package-lock.json -nt web/package-lock.json ] || \
  (cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
web:
	@sh scripts/setup web
	@$(NPM_CI)
	@[ -f $(WEB_BUILD)/build.ninja ] || $(WEB_ENV) emcmake cmake -S web -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@$(WEB_ENV) cmake --build $(WEB_BUILD)

# Debian's Chromium and the pinned puppeteer-core (npm ci), never a downloaded browser.
web-node:
	@sh scripts/setup web browser
	@$(NPM_CI)

# Serves the site on 127.0.0.1:WEB_PORT until Ctrl+C (WEB_PORT=0: any free port).
WEB_PORT ?= 8000
web-run: web
	@node web/serve.mjs $(WEB_BUILD)/site $(WEB_PORT)

# The browser tests play the site, and the tests' build of it (test-site/)
# where they plant a fault; zbarimg reads the class link's QR code as a
# tablet's camera would. One file at a time, each with a browser of its own,
# whatever the number of processors; a file that has not ended after
# WEB_TEST_SECONDS fails and the next one runs.
WEB_TESTS := product asyncify browser touch progress classlink settings language dialogs contrast
WEB_TEST_SECONDS ?= 900
web-test: web web-node
	@sh scripts/setup zbar-tools
	@$(WEB_ENV) cmake --build $(WEB_BUILD) --target ossiby_test_site
	@failed=""; for t in $(WEB_TESTS); do \
	  OSSIBY_WEB_BUILD=$(WEB_BUILD) timeout --kill-after=30 $(WEB_TEST_SECONDS) node --test tests/web/$$t.test.mjs; \
	  rc=$$?; [ $$rc = 0 ] || failed="$$failed $$t"; \
	  [ $$rc != 124 ] || echo "ossiby: tests/web/$$t.test.mjs had not ended after $(WEB_TEST_SECONDS) s and was stopped"; \
	done; \
	if [ -n "$$failed" ]; then echo "ossiby: browser test files that failed:$$failed"; exit 1; fi; \
	echo "ossiby: every browser test file passed ($(WEB_TESTS))"

# Each fuzz target for FUZZ_SECONDS under libFuzzer (clang), new inputs into build/fuzz/out.
FUZZ_SECONDS ?= 60
fuzz:
	@sh scripts/setup clang libclang-rt-dev
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	@sh tests/fuzz/run build/fuzz $(FUZZ_SECONDS)

bench: configure web web-node
	@sh scripts/setup bench
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) --target all ossiby_bench
	@OSSIBY_WEB_BUILD=$(WEB_BUILD) sh bench/run $(BUILD)

# make install PREFIX=... DESTDIR=...: the program, its menu entry, icon and metadata.
# Build as yourself, install as root: as root this builds nothing, since a
# build as root would leave a build/ that only root can change, and it hands
# the list of installed files that CMake writes there back to the folder's owner.
PREFIX ?= /usr/local
install:
	@if [ "$$(id -u)" != 0 ]; then $(MAKE) --no-print-directory build; \
	elif [ ! -x $(BUILD)/ui/ossiby ]; then \
	  echo "ossiby: nothing built to install: run make as yourself first, then sudo make install" >&2; exit 1; fi
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"
	@if [ "$$(id -u)" = 0 ] && [ -f $(BUILD)/install_manifest.txt ]; then \
	  chown --reference=$(BUILD) $(BUILD)/install_manifest.txt; fi

package: build
	@sh scripts/setup package
	@cd $(BUILD) && cpack -G DEB

# The window mid-round, with About shown, at twice its size, in Japanese and
# in Arabic, the Progress and the Settings window, on Xvfb, into build/; the round one becomes docs/screenshot.png. Then the
# browser version mid-round, in
# headless Chromium, for docs/screenshot-web.png, and on a touch tablet and a
# phone, for docs/screenshot-tablet.png and docs/screenshot-phone.png.
screenshot: configure web web-node
	@sh scripts/setup screenshot
	@cmake --build --preset $(PRESET) --target ossiby_screenshot
	@xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" $(BUILD)/tools/ossiby_screenshot build
	@cp build/screenshot-round.png docs/screenshot.png
	@cp build/screenshot-progress.png docs/screenshot-progress.png
	@cp build/screenshot-zoom.png docs/screenshot-zoom.png
	@cp build/screenshot-settings.png docs/screenshot-settings.png
	@cp build/screenshot-ar.png docs/screenshot-ar.png
	@cp build/screenshot-ja.png docs/screenshot-ja.png
	@echo "ossiby: build/screenshot-round.png, build/screenshot-about.png, build/screenshot-zoom.png, build/screenshot-progress.png, build/screenshot-settings.png, build/screenshot-ar.png, build/screenshot-ja.png; copied all but About to docs/"
	@OSSIBY_WEB_BUILD=$(WEB_BUILD) node web/screenshot.mjs build/screenshot-web.png build/screenshot-tablet.png build/screenshot-phone.png build/screenshot-web-settings.png >/dev/null
	@cp build/screenshot-web.png build/screenshot-tablet.png build/screenshot-phone.png build/screenshot-web-settings.png docs/
	@echo "ossiby: build/screenshot-web.png, the browser version mid-round, on a tablet and a phone (screenshot-tablet.png, screenshot-phone.png), and its Settings with the class link (screenshot-web-settings.png); copied to docs/"

# The translators' template from the texts marked in the sources, merged
# into each catalogue (new texts arrive untranslated, to be translated).
pot: setup
	@sh po/make-pot po/ossiby.pot
	@for po in po/*.po; do msgmerge --quiet --update --backup=off "$$po" po/ossiby.pot; done
	@echo "ossiby: po/ossiby.pot made; po/*.po merged with it"

clean:
	rm -rf build
