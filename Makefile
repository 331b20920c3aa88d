# The two commands of the README: `make run` and `make test`.
# Each first installs whatever is missing (scripts/setup), then builds, then runs.
BUILD      ?= build/release
ASAN_BUILD ?= build/asan
JOBS       ?= $(shell nproc)
GEN        := -G Ninja

.PHONY: run test setup build build-asan check-tests asan-tests bench format

setup:
	@scripts/setup

build: setup
	@cmake -S . -B $(BUILD) $(GEN) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

build-asan: setup
	@cmake -S . -B $(ASAN_BUILD) $(GEN) -DCMAKE_BUILD_TYPE=Debug -DBOXPEEK_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/boxpeek-check

check-tests: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

asan-tests: build-asan
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# All the tests: the release build, then the whole suite again under the sanitizers.
test: check-tests asan-tests

bench: build
	bench/run-all $(BUILD)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i
