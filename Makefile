# make run   installs what is missing, builds, and starts Warevane
# make test  installs what is missing, builds, and runs every test headless
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench fuzz clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/bin && ./Warevane

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 300

bench: deps
	@cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DWAREVANE_TESTS=OFF -DWAREVANE_BENCH=ON >/dev/null
	@cmake --build $(BUILD)-bench -j $(JOBS) --target warevane_bench
	$(BUILD)-bench/bin/warevane_bench

FUZZ_SECONDS ?= 60
fuzz: deps
	@CXX=clang++ cmake -S . -B $(BUILD)-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWAREVANE_TESTS=OFF -DWAREVANE_FUZZ=ON >/dev/null
	@cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_lines fuzz_writes
	for t in lines writes; do \
	  mkdir -p $(BUILD)-fuzz/corpus-$$t && cp -n fuzz/corpus/$$t/* $(BUILD)-fuzz/corpus-$$t/ 2>/dev/null; \
	  $(BUILD)-fuzz/bin/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -max_len=16384 $(BUILD)-fuzz/corpus-$$t || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-fuzz
