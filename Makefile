# The two commands of the README: `make run` and `make test`. Each installs what it needs first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps build run test clean bench

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

# The quiz reads its data files and pictures from the folder it starts in.
run: build
	cd $(BUILD)/sample && ../tirilo

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)

# Speed: an optimised build of its own, every benchmark and the start-up comparison, one table at the end.
# Under a virtual X display (Xvfb), so that windows are really mapped and painted.
BENCH_BUILD ?= build-bench
bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_BUILD) --target tirilo_bench_report -j $(JOBS)
	cd $(BENCH_BUILD)/bench && xvfb-run -a -s "-screen 0 1280x1024x24" ./tirilo_bench_report

# The Debian package $(BUILD)/tirilo_<version>_<arch>.deb; `apt-get install ./tirilo_*.deb` installs it.
.PHONY: package
package: build
	cd $(BUILD) && cpack -G DEB
