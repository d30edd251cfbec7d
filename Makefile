# Thin front over CMake: `make demo` builds and runs the tool on the shipped example,
# `make test` builds and runs every test. `make build` and `make demo` build the tool
# alone; the tests and benchmarks are built by `make test` and `make bench`.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build demo test bench clean

all: build

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DTOLMAR_TESTS=OFF -DTOLMAR_BENCH=OFF
	cmake --build $(BUILD) -j $(JOBS) --target tolmar

demo: build
	mkdir -p examples/out
	cd examples && $(abspath $(BUILD))/tolmar '\uGeometry.pas' '\uShapes.pas' '\uVectors.pas' '\hout\DEMO'
	@echo "Output: examples/out/DEMO.RTF and examples/out/DEMO.HPJ"

test:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DTOLMAR_TESTS=ON -DTOLMAR_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DTOLMAR_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS) --target tolmar_bench
	$(BUILD)/tolmar_bench

clean:
	rm -rf $(BUILD)
