# The two commands of the README: `make run` and `make test`. Each installs what it needs first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps build run test clean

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

# The Debian package $(BUILD)/tirilo_<version>_<arch>.deb; `apt-get install ./tirilo_*.deb` installs it.
.PHONY: package
package: build
	cd $(BUILD) && cpack -G DEB
