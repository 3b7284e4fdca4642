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
# fit's pictures are compared with libvips's and ImageMagick's, installed for the benchmark only.
# It runs in an empty home folder of its own: the window benchmarks answer hundreds of questions as
# "Spieler 1" and change the settings, which must not land in the progress and settings of whoever runs them.
bench: deps
	@scripts/install-deps.sh libvips-tools imagemagick
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_BUILD) --target tirilo_bench_report -j $(JOBS)
	cd $(BENCH_BUILD)/bench && xvfb-run -a -s "-screen 0 1280x1024x24" \
		$(CURDIR)/tests/fresh-home.sh $(abspath $(BENCH_BUILD))/bench-home ./tirilo_bench_report

# The Debian package $(BUILD)/tirilo_<version>_<arch>.deb; `apt-get install ./tirilo_*.deb` installs it.
.PHONY: package
package: build
	cd $(BUILD) && cpack -G DEB

# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer, in its own build folder.
# Leak checking stays on and needs no suppressions: the suite leaks nothing, Qt included.
ASAN_BUILD ?= build-asan
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: sanitize
sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIRILO_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Each libFuzzer target for FUZZ_SECONDS, built with clang, ASan and UBSan in its own build folder. New inputs go
# to $(FUZZ_BUILD)/corpus, crashes to $(FUZZ_BUILD)/findings; a finding fails the run and is to be stored in
# tests/fuzz/regressions/<target>/ and listed by name in tests/fuzz/tst_fuzzinputs.cpp, where every test run
# replays it.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = datafiles names picture

.PHONY: fuzz
fuzz:
	@scripts/install-deps.sh clang libclang-rt-14-dev
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DTIRILO_SANITIZE=ON -DTIRILO_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@for t in $(FUZZ_TARGETS); do \
		mkdir -p $(FUZZ_BUILD)/corpus/$$t $(FUZZ_BUILD)/findings; \
		echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; \
		$(FUZZ_BUILD)/tests/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=20 -rss_limit_mb=2048 \
			-print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/findings/$$t- \
			$(FUZZ_BUILD)/corpus/$$t tests/fuzz/corpus/$$t > $(FUZZ_BUILD)/fuzz_$$t.log 2>&1 \
			|| { tail -n 80 $(FUZZ_BUILD)/fuzz_$$t.log; \
				echo "Finding: $(FUZZ_BUILD)/findings/$$t-*. Copy it to tests/fuzz/regressions/$$t/ under a name"; \
				echo "that says what it found, and add that name to the findings listed in"; \
				echo "tests/fuzz/tst_fuzzinputs.cpp, so that every test run replays it."; exit 1; }; \
		grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)|cov:' $(FUZZ_BUILD)/fuzz_$$t.log | tail -n 4; \
	done
